// Writing markup straight into room made ahead in a text: fixed texts, views and whole numbers at a
// pointer, each returning the end of what it wrote. The export writes megabytes of such pieces, so none
// of them makes a string of its own.
//
// Every writer comes in two forms: UTF-16 (char16_t) for the markup texts the canvas hands out, and bytes
// (char) for the page file itself, whose encoding is ISO-8859-1 with numeric character references for
// every other character. A page is written once, in its final bytes, with no text in between.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/MarkupPath.h"

#if PW_MARKUP_SSE2
#include <emmintrin.h>
#endif

namespace MarkupWriter::inline PW_MARKUP_PATH {

// The most characters writeNumber() makes: a 64-bit number's digits and its sign.
constexpr qsizetype kMaxDigits = 20;

// The most bytes the page's encoding makes of one UTF-16 unit: "&#65535;" (a surrogate pair takes at most
// "&#1114111;" for its two units).
constexpr qsizetype kMaxBytesPerUnit = 8;

// The room a view of that many UTF-16 units takes once written: as many characters, or its page bytes.
template <typename Char> constexpr qsizetype viewRoom(qsizetype units)
{
    return std::is_same_v<Char, char> ? units * kMaxBytesPerUnit : units;
}

template <qsizetype N> constexpr qsizetype lengthOf(const char16_t (&)[N])
{
    return N - 1;
}

namespace Detail {
    // Characters known to be ASCII as their bytes: eight at a time, the last eight overlapping the block
    // before them; four to seven as two overlapping fours.
    inline void narrowAscii(char* out, const char16_t* in, qsizetype size)
    {
#if PW_MARKUP_SSE2
        if (size >= 8) {
            const auto eight = [](char* to, const char16_t* from) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(units, units));
            };
            for (qsizetype i = 0; i + 8 <= size; i += 8)
                eight(out + i, in + i);
            if (size % 8 != 0)
                eight(out + size - 8, in + size - 8);
            return;
        }
        if (size >= 4) {
            const auto four = [](char* to, const char16_t* from) {
                const __m128i units = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
                const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(units, units));
                std::memcpy(to, &bytes, 4);
            };
            four(out, in);
            four(out + size - 4, in + size - 4);
            return;
        }
#endif
        for (qsizetype i = 0; i < size; ++i)
            out[i] = static_cast<char>(in[i]);
    }
}

// A fixed text (ASCII only) at its known length.
template <typename Char, qsizetype N> inline Char* put(Char* out, const char16_t (&text)[N])
{
    if constexpr (std::is_same_v<Char, char16_t>)
        std::memcpy(out, text, (N - 1) * sizeof(char16_t));
    else
        Detail::narrowAscii(out, text, N - 1);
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

// The text as the page's bytes: ASCII and the printable part of Latin-1 as their own byte, every other
// character as a reference "&#N;" to its code point (a surrogate pair read as one, a lone surrogate as
// U+FFFD). At most viewRoom<char>(text.size()) bytes.
char* put(char* out, QStringView text);

// Whether the character is written as its own byte. Browsers read a page labelled ISO-8859-1 as
// windows-1252, so the bytes 0x80-0x9F would show other characters: those control characters go out as
// references like everything beyond the set.
constexpr bool isPageByte(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

// The reference for the character at text[at], which is no page byte, and the number of units it takes
// (two for a surrogate pair).
char* putReference(char* out, QStringView text, qsizetype at, qsizetype& length);

namespace Detail {
#if PW_MARKUP_SSE2
    // Eight characters written whole: as they are, or as their low bytes (all of them ASCII up to the
    // first stop, and only those are kept).
    template <typename Char> void storeBlock(Char* out, __m128i chars)
    {
        if constexpr (std::is_same_v<Char, char>)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(chars, chars));
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chars);
    }

    // The same for a block read as the first four and the last four of a run of four to seven characters:
    // the halves stored where those characters go.
    template <typename Char> void storeHalves(Char* out, __m128i chars, qsizetype length)
    {
        if constexpr (std::is_same_v<Char, char>) {
            const __m128i bytes = _mm_packus_epi16(chars, chars);
            const uint32_t first = uint32_t(_mm_cvtsi128_si32(bytes));
            const uint32_t last = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)));
            std::memcpy(out, &first, 4);
            std::memcpy(out + length - 4, &last, 4);
        } else {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), chars);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + length - 4), _mm_srli_si128(chars, 8));
        }
    }

    // Two mask bits for each of eight characters beyond ASCII.
    inline unsigned beyondAscii(__m128i chars)
    {
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
        return unsigned(_mm_movemask_epi8(ascii)) ^ 0xFFFFu;
    }
#endif

    // Writes text at out: runs of characters that need nothing are copied (as characters, or as bytes,
    // being ASCII), and each character that does is handed to Stops::write. Stops says which characters
    // those are, one at a time (stops) and eight at a time (mask, two bits each; ASCII only for bytes).
    // Most text has none: eight are read at a time while a block has none, and a last run of four to
    // seven as its first four and its last four, which overlap. Blocks are stored whole, never past one
    // character for each unit of text left, the least room out has.
    template <typename Char, typename Stops> Char* writeRuns(Char* out, QStringView text)
    {
        const char16_t* const begin = text.utf16();
        const char16_t* const end = begin + text.size();
        const char16_t* p = begin;
        while (p != end) {
#if PW_MARKUP_SSE2
            const qsizetype left = end - p;
            if (left >= 8) {
                const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                storeBlock(out, chars);
                const unsigned found = Stops::mask(chars);
                const qsizetype plain = found == 0 ? 8 : std::countr_zero(found) / 2;
                p += plain;
                out += plain;
                if (found == 0)
                    continue;
            } else if (left >= 4) {
                const __m128i chars = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(end - 4)));
                storeHalves(out, chars, left);
                const unsigned found = Stops::mask(chars);
                const unsigned first = found & 0xFF;
                const unsigned last = found >> 8;
                // A stop among the last four lies past the first four, which had none.
                const qsizetype plain = first != 0 ? std::countr_zero(first) / 2
                    : last != 0                    ? left - 4 + std::countr_zero(last) / 2
                                                   : left;
                p += plain;
                out += plain;
                if (first == 0 && last == 0)
                    continue;
            }
            if (p == end)
                break;
#endif
            if (!Stops::stops(*p)) {
                *out++ = Char(*p++);
                continue;
            }
            qsizetype length = 1;
            out = Stops::write(out, text, p - begin, length);
            p += length;
        }
        return out;
    }
}

namespace Detail {
    // "00", "01" ... "99": two digits per division.
    constexpr std::array<char, 200> digitPairs()
    {
        std::array<char, 200> pairs {};
        for (int i = 0; i < 100; ++i) {
            pairs[size_t(2 * i)] = char('0' + i / 10);
            pairs[size_t(2 * i + 1)] = char('0' + i % 10);
        }
        return pairs;
    }
    inline constexpr std::array<char, 200> kDigitPairs = digitPairs();

    constexpr std::array<uint64_t, 20> powersOfTen()
    {
        std::array<uint64_t, 20> powers {};
        uint64_t power = 1;
        for (size_t i = 0; i < powers.size(); ++i, power *= 10)
            powers[i] = power;
        return powers;
    }
    inline constexpr std::array<uint64_t, 20> kPowersOfTen = powersOfTen();

    // The number of decimal digits, from the bit length without a loop: a number of b bits has
    // floor(b log10 2) or one more digits. Setting the lowest bit keeps the count and gives zero its digit.
    inline qsizetype digitCount(uint64_t value)
    {
        const uint64_t odd = value | 1;
        const int estimate = ((64 - std::countl_zero(odd)) * 1233) >> 12; // 1233 / 4096 is about log10 2
        return estimate + (odd >= kPowersOfTen[size_t(estimate)] ? 1 : 0);
    }
}

// The number in decimal digits, a minus sign before a negative one.
template <typename Char> inline Char* writeNumber(Char* out, int64_t value)
{
    // Through the unsigned form, so the most negative value has a magnitude too.
    uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    if (value < 0)
        *out++ = Char('-');
    // Coordinates mostly have two to four digits: written without counting them.
    if (magnitude < 10000) {
        if (magnitude < 10) {
            *out = Char('0' + magnitude);
            return out + 1;
        }
        if (magnitude < 100) {
            out[0] = Char(Detail::kDigitPairs[2 * magnitude]);
            out[1] = Char(Detail::kDigitPairs[2 * magnitude + 1]);
            return out + 2;
        }
        const size_t high = size_t(magnitude / 100);
        const size_t low = size_t(magnitude % 100);
        if (high >= 10)
            *out++ = Char(Detail::kDigitPairs[2 * high]);
        out[0] = Char(Detail::kDigitPairs[2 * high + 1]);
        out[1] = Char(Detail::kDigitPairs[2 * low]);
        out[2] = Char(Detail::kDigitPairs[2 * low + 1]);
        return out + 3;
    }
    // Counted first and written from the last digit back, two at a time: no copy of the digits after.
    Char* const end = out + Detail::digitCount(magnitude);
    Char* p = end;
    while (magnitude >= 100) {
        const size_t pair = size_t(magnitude % 100) * 2;
        magnitude /= 100;
        *--p = Char(Detail::kDigitPairs[pair + 1]);
        *--p = Char(Detail::kDigitPairs[pair]);
    }
    if (magnitude >= 10) {
        const size_t pair = size_t(magnitude) * 2;
        *--p = Char(Detail::kDigitPairs[pair + 1]);
        *--p = Char(Detail::kDigitPairs[pair]);
    } else {
        *--p = Char('0' + magnitude);
    }
    return end;
}

// A text written through a pointer (a QString of char16_t or the QByteArray of a page's bytes): room()
// grows it ahead of each piece, wrote() takes the pointer back and take() cuts it to what was written.
template <typename Char> class Buffer {
public:
    using Text = std::conditional_t<std::is_same_v<Char, char16_t>, QString, QByteArray>;

    explicit Buffer(qsizetype capacity)
        : mText(capacity, Qt::Uninitialized)
    {
        mOut = begin();
    }
    // Where to write at most length more characters.
    Char* room(qsizetype length)
    {
        const qsizetype used = mOut - begin();
        if (used + length > mText.size()) {
            // Grown by half at least, so a long text is copied only a few times.
            mText.resize(std::max(used + length, mText.size() + mText.size() / 2));
            mOut = begin() + used;
        }
        return mOut;
    }
    void wrote(Char* end) { mOut = end; }
    // What was written so far.
    const Char* data() const { return reinterpret_cast<const Char*>(mText.constData()); }
    qsizetype size() const { return mOut - data(); }
    Text take()
    {
        mText.truncate(mOut - begin());
        return std::move(mText);
    }

private:
    Char* begin() { return reinterpret_cast<Char*>(mText.data()); }

    Text mText;
    Char* mOut;
};

}
