// Coordinate texts of the shapes.
#include "shapes/CoordinateText.h"

namespace CoordinateText {

namespace {

    // Turns whole numbers into comma-separated text through one template that serves 64-bit lists
    // and 32-bit ranges, with UTF-16 or byte output. The join functions size a string by room()
    // and cut it down, while the write functions fill the caller's buffer and return the new end,
    // with no terminator added.
    template <typename Char, typename Number> Char* written(Char* out, const Number* first, const Number* last)
    {
        for (const Number* p = first; p != last; ++p) {
            // The comma goes before each number but the first, so 3, -4, 5 gives "3,-4,5".
            if (p != first)
                *out++ = Char(',');
            out = MarkupWriter::writeNumber(out, *p);
        }
        return out;
    }

    // The numbers joined by commas, written into one string made big enough and then cut to size.
    template <typename Number> QString joined(const Number* first, const Number* last)
    {
        if (first == last)
            return QString();
        // The characters start out unset, so the truncate below must drop whatever lies past the
        // written end.
        QString text(room(last - first), Qt::Uninitialized);
        char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
        text.truncate(written(begin, first, last) - begin);
        return text;
    }

}

QString join(std::initializer_list<int64_t> numbers)
{
    return joined(numbers.begin(), numbers.end());
}

QString join(const int32_t* first, const int32_t* last)
{
    return joined(first, last);
}

char16_t* write(char16_t* out, std::initializer_list<int64_t> numbers)
{
    return written(out, numbers.begin(), numbers.end());
}

char16_t* write(char16_t* out, const int32_t* first, const int32_t* last)
{
    return written(out, first, last);
}

char* write(char* out, std::initializer_list<int64_t> numbers)
{
    return written(out, numbers.begin(), numbers.end());
}

char* write(char* out, const int32_t* first, const int32_t* last)
{
    return written(out, first, last);
}

}
