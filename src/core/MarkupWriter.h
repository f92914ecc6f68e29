// Writing markup straight into room made ahead in a text: fixed texts, views and whole numbers at a
// pointer, each returning the end of what it wrote. The export writes megabytes of such pieces, so none
// of them makes a string of its own.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace MarkupWriter {

// The most characters writeNumber() makes: a 64-bit number's digits and its sign.
constexpr qsizetype kMaxDigits = 20;

template <qsizetype N> constexpr qsizetype lengthOf(const char16_t (&)[N])
{
    return N - 1;
}

template <qsizetype N> inline char16_t* put(char16_t* out, const char16_t (&text)[N])
{
    std::memcpy(out, text, (N - 1) * sizeof(char16_t));
    return out + N - 1;
}

inline char16_t* put(char16_t* out, QStringView text)
{
    // Markup's pieces are mostly a few characters long: copied as two blocks that overlap in the middle
    // rather than through a call. Never memcpy: the view of a null string has no data pointer at all.
    const char16_t* const in = text.utf16();
    const size_t size = size_t(text.size());
    if (size >= 4 && size <= 16) {
        const size_t block = size <= 8 ? 4 : 8;
        char16_t head[8];
        char16_t tail[8];
        std::memcpy(head, in, block * sizeof(char16_t));
        std::memcpy(tail, in + size - block, block * sizeof(char16_t));
        std::memcpy(out, head, block * sizeof(char16_t));
        std::memcpy(out + size - block, tail, block * sizeof(char16_t));
        return out + size;
    }
    if (size < 4) {
        for (size_t i = 0; i < size; ++i)
            out[i] = in[i];
        return out + size;
    }
    return std::copy_n(in, size, out);
}

namespace Detail {
    // "00", "01" ... "99": two digits per division.
    constexpr std::array<char16_t, 200> digitPairs()
    {
        std::array<char16_t, 200> pairs {};
        for (int i = 0; i < 100; ++i) {
            pairs[size_t(2 * i)] = char16_t(u'0' + i / 10);
            pairs[size_t(2 * i + 1)] = char16_t(u'0' + i % 10);
        }
        return pairs;
    }
    inline constexpr std::array<char16_t, 200> kDigitPairs = digitPairs();
}

// The number in decimal digits, a minus sign before a negative one.
inline char16_t* writeNumber(char16_t* out, int64_t value)
{
    // Through the unsigned form, so the most negative value has a magnitude too.
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    if (value < 0)
        *out++ = u'-';
    // Counted first and written from the last digit back, two at a time: no copy of the digits after.
    qsizetype length = 1;
    for (uint64_t power = 10; length < 20 && magnitude >= power; power *= 10)
        ++length;
    char16_t* const end = out + length;
    char16_t* p = end;
    while (magnitude >= 100) {
        const size_t pair = size_t(magnitude % 100) * 2;
        magnitude /= 100;
        *--p = Detail::kDigitPairs[pair + 1];
        *--p = Detail::kDigitPairs[pair];
    }
    if (magnitude >= 10) {
        const size_t pair = size_t(magnitude) * 2;
        *--p = Detail::kDigitPairs[pair + 1];
        *--p = Detail::kDigitPairs[pair];
    } else {
        *--p = char16_t(u'0' + magnitude);
    }
    return end;
}

// A text written through a pointer: room() grows it ahead of each piece, wrote() takes the pointer back
// and take() cuts it to what was written.
class Buffer {
public:
    explicit Buffer(qsizetype capacity)
        : mText(capacity, Qt::Uninitialized)
    {
        mOut = begin();
    }
    // Where to write at most length more characters.
    char16_t* room(qsizetype length)
    {
        const qsizetype used = mOut - begin();
        if (used + length > mText.size()) {
            // Grown by half at least, so a long text is copied only a few times.
            mText.resize(std::max(used + length, mText.size() + mText.size() / 2));
            mOut = begin() + used;
        }
        return mOut;
    }
    void wrote(char16_t* end) { mOut = end; }
    QString take()
    {
        mText.truncate(mOut - begin());
        return std::move(mText);
    }

private:
    char16_t* begin() { return reinterpret_cast<char16_t*>(mText.data()); }

    QString mText;
    char16_t* mOut;
};

}
