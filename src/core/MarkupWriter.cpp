// The page's bytes of a text.
#include "core/MarkupWriter.h"

#if PW_MARKUP_SSE2
#include <emmintrin.h>
#endif

namespace MarkupWriter::inline PW_MARKUP_PATH {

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

namespace {

    // The characters that are no byte of their own; the block test takes all beyond ASCII, and Latin-1
    // letters among them are written as their byte one at a time.
    struct PageStops {
        static bool stops(char16_t c) { return c >= 0x80; }
#if PW_MARKUP_SSE2
        static unsigned mask(__m128i chars)
        {
            return Detail::beyondAscii(chars);
        }
#endif
        static char* write(char* out, QStringView text, qsizetype at, qsizetype& length)
        {
            const char16_t c = text[at].unicode();
            if (!isPageByte(c))
                return putReference(out, text, at, length);
            *out = static_cast<char>(c);
            return out + 1;
        }
    };

}

char* put(char* out, QStringView text)
{
    return Detail::writeRuns<char, PageStops>(out, text);
}

}
