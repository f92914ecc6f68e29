// The page's bytes of a text.
#include "core/MarkupWriter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace MarkupWriter {

char* putReference(char* out, QStringView text, qsizetype at, qsizetype& length)
{
    const char16_t c = text[at].unicode();
    char32_t codePoint = c;
    length = 1;
    if (QChar::isHighSurrogate(c) && at + 1 < text.size() && QChar::isLowSurrogate(text[at + 1].unicode())) {
        length = 2;
        codePoint = QChar::surrogateToUcs4(c, text[at + 1].unicode());
    } else if (QChar::isSurrogate(c)) {
        codePoint = 0xFFFD;
    }
    *out++ = '&';
    *out++ = '#';
    out = writeNumber(out, codePoint);
    *out++ = ';';
    return out;
}

char* put(char* out, QStringView text)
{
    const char16_t* const begin = text.utf16();
    const char16_t* p = begin;
    const char16_t* const end = p + text.size();
    while (p != end) {
        for (;;) {
#if defined(__SSE2__)
            // Markup is mostly ASCII: eight characters at a time while all of them are.
            const __m128i high = _mm_set1_epi16(short(0xFF80));
            while (end - p >= 8) {
                const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(chars, high), _mm_setzero_si128())) != 0xFFFF)
                    break;
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(chars, chars));
                p += 8;
                out += 8;
            }
            // A last run of four to seven, all ASCII, as two overlapping fours.
            if (const qsizetype left = end - p; left >= 4 && left < 8) {
                const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
                const __m128i last = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(end - 4));
                if (_mm_movemask_epi8(
                        _mm_cmpeq_epi16(_mm_and_si128(_mm_unpacklo_epi64(first, last), high), _mm_setzero_si128()))
                    == 0xFFFF) {
                    Detail::narrowAscii(out, p, left);
                    out += left;
                    p = end;
                    break;
                }
            }
#endif
            if (p == end || !isPageByte(*p))
                break;
            *out++ = static_cast<char>(*p++);
        }
        if (p != end) {
            qsizetype length = 0;
            out = putReference(out, text, p - begin, length);
            p += length;
        }
    }
    return out;
}

}
