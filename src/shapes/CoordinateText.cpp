// Coordinate texts of the shapes.
#include "shapes/CoordinateText.h"

namespace CoordinateText {

namespace {

    // Room for a 64-bit number with its sign.
    constexpr qsizetype kMaxDigits = 20;

    // Writes the number's digits at out and returns the end of them.
    char16_t* writeNumber(char16_t* out, int64_t value)
    {
        // Through the unsigned form, so the most negative value has a magnitude too.
        uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
        if (value < 0)
            *out++ = u'-';
        qsizetype digits = 1;
        for (uint64_t rest = magnitude / 10; rest != 0; rest /= 10)
            ++digits;
        char16_t* const end = out + digits;
        for (char16_t* p = end; p != out; magnitude /= 10)
            *--p = char16_t(u'0' + magnitude % 10);
        return end;
    }

    // The numbers joined by commas, written into one string made big enough and then cut to size.
    template <typename Number> QString joined(const Number* first, const Number* last)
    {
        if (first == last)
            return QString();
        QString text((last - first) * (kMaxDigits + 1), Qt::Uninitialized);
        char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
        char16_t* out = begin;
        for (const Number* p = first; p != last; ++p) {
            if (p != first)
                *out++ = u',';
            out = writeNumber(out, *p);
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
