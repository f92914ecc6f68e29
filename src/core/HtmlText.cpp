// HTML text encoding with character references kept.
#include "core/HtmlText.h"

#include "core/MarkupWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The index after the run of characters matching the test from i on.
template <typename Test> qsizetype skipWhile(QStringView text, qsizetype i, Test test)
{
    while (i < text.size() && test(text[i]))
        ++i;
    return i;
}

}

namespace HtmlText {

qsizetype characterReferenceLength(QStringView text, qsizetype at)
{
    if (at < 0 || at >= text.size() || text[at] != u'&')
        return 0;
    qsizetype i = at + 1;
    qsizetype end;
    if (i < text.size() && text[i] == u'#') {
        ++i;
        if (i < text.size() && (text[i] == u'x' || text[i] == u'X')) {
            ++i;
            end = skipWhile(text, i, isHexDigit);
        } else {
            end = skipWhile(text, i, isAsciiDigit);
        }
        if (end == i)
            return 0;
    } else {
        if (i >= text.size() || !isAsciiLetter(text[i]))
            return 0;
        end = skipWhile(text, i, [](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); });
    }
    if (end >= text.size() || text[end] != u';')
        return 0;
    return end + 1 - at;
}

namespace {

    // The characters the encoder replaces; the common ones, letters among them, lie above '>'.
    bool isSpecial(char16_t c)
    {
        return c <= u'>' && (c == u'"' || c == u'<' || c == u'>' || c == u'&');
    }

}

namespace {

    // The characters to leave the block loop for: the four the encoder replaces and, for the page's
    // bytes, every character beyond ASCII.
    template <typename Char> bool stops(char16_t c)
    {
        return isSpecial(c) || (std::is_same_v<Char, char> && c >= 0x80);
    }

#if defined(__SSE2__)
    // The positions of the characters to stop at among eight, two mask bits each.
    template <typename Char> unsigned stopMask(__m128i chars)
    {
        __m128i found = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16(u'"')), _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'&'))),
            _mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16(u'<')), _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'>'))));
        if constexpr (std::is_same_v<Char, char>) {
            const __m128i ascii
                = _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
            found = _mm_or_si128(found, _mm_andnot_si128(ascii, _mm_set1_epi16(-1)));
        }
        return unsigned(_mm_movemask_epi8(found));
    }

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
#endif

    template <typename Char> Char* encoded(Char* out, QStringView text)
    {
        const char16_t* const begin = text.utf16();
        const char16_t* const end = begin + text.size();
        const char16_t* p = begin;
        while (p != end) {
#if defined(__SSE2__)
            // Most text has none of the characters to stop at: eight at a time while a block has none,
            // each block stored whole (the room of the characters left allows it). A last block of four to
            // seven is read as its first four and its last four, which overlap.
            const qsizetype left = end - p;
            if (left >= 8) {
                const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                storeBlock(out, chars);
                const unsigned found = stopMask<Char>(chars);
                const qsizetype plain = found == 0 ? 8 : std::countr_zero(found) / 2;
                p += plain;
                out += plain;
                if (found == 0)
                    continue;
            } else if (left >= 4) {
                const __m128i chars = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(end - 4)));
                storeHalves(out, chars, left);
                const unsigned found = stopMask<Char>(chars);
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
            const char16_t c = *p;
            if (!stops<Char>(c)) {
                *out++ = Char(c);
                ++p;
                continue;
            }
            switch (c) {
            case u'"':
                out = MarkupWriter::put(out, u"&quot;");
                break;
            case u'<':
                out = MarkupWriter::put(out, u"&lt;");
                break;
            case u'>':
                out = MarkupWriter::put(out, u"&gt;");
                break;
            case u'&': {
                const qsizetype length = characterReferenceLength(text, p - begin);
                if (length > 0) {
                    // A reference is ASCII throughout.
                    for (qsizetype k = 0; k < length; ++k)
                        *out++ = Char(p[k]);
                    p += length - 1;
                } else {
                    out = MarkupWriter::put(out, u"&amp;");
                }
                break;
            }
            default:
                if constexpr (std::is_same_v<Char, char>) {
                    if (MarkupWriter::isPageByte(c)) {
                        *out++ = static_cast<char>(c);
                    } else {
                        qsizetype length = 0;
                        out = MarkupWriter::putReference(out, text, p - begin, length);
                        p += length - 1;
                    }
                }
            }
            ++p;
        }
        return out;
    }

}

char16_t* writeEncoded(char16_t* out, QStringView text)
{
    return encoded(out, text);
}

char* writeEncoded(char* out, QStringView text)
{
    return encoded(out, text);
}

void appendEncoded(QString& out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + kMaxGrowth * text.size());
    char16_t* const first = reinterpret_cast<char16_t*>(out.data()) + at;
    out.truncate(at + (writeEncoded(first, text) - first));
}

QString encode(QStringView text)
{
    QString out;
    appendEncoded(out, text);
    return out;
}

}
