// HTML text encoding with character references kept.
#include "core/HtmlText.h"

#include "core/MarkupWriter.h"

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

char16_t* writeEncoded(char16_t* out, QStringView text)
{
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    for (const char16_t* p = begin; p != end; ++p) {
#if defined(__SSE2__)
        // Most text has none of the four characters: eight at a time while a block has none.
        while (end - p >= 8) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16(u'"')),
                                                     _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'&'))),
                _mm_or_si128(
                    _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'<')), _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'>'))));
            // Stored whole either way: out has room for six characters for each one left.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chars);
            const int found = _mm_movemask_epi8(special);
            const int plain = found == 0 ? 8 : __builtin_ctz(static_cast<unsigned>(found)) / 2;
            p += plain;
            out += plain;
            if (found != 0)
                break;
        }
        if (p == end)
            break;
#endif
        const char16_t c = *p;
        if (!isSpecial(c)) {
            *out++ = c;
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
        default: {
            const qsizetype length = characterReferenceLength(text, p - begin);
            if (length > 0) {
                out = MarkupWriter::put(out, QStringView(p, length));
                p += length - 1;
            } else {
                out = MarkupWriter::put(out, u"&amp;");
            }
        }
        }
    }
    return out;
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
