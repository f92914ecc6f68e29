// Coordinate texts of the shapes.
#include "shapes/CoordinateText.h"

#include "shapes/MarkupWriter.h"

namespace CoordinateText {

namespace {

    // The numbers joined by commas, written into one string made big enough and then cut to size.
    template <typename Number> QString joined(const Number* first, const Number* last)
    {
        if (first == last)
            return QString();
        QString text((last - first) * (MarkupWriter::kMaxDigits + 1), Qt::Uninitialized);
        char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
        char16_t* out = begin;
        for (const Number* p = first; p != last; ++p) {
            if (p != first)
                *out++ = u',';
            out = MarkupWriter::writeNumber(out, *p);
        }
        text.truncate(out - begin);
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

}
