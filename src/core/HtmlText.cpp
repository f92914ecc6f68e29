// HTML text encoding with character references kept.
#include "core/HtmlText.h"

#include "core/MarkupWriter.h"

#include <type_traits>

#if PW_MARKUP_SSE2
#include <emmintrin.h>
#endif

namespace {

bool isAsciiLetter(QChar c)
{
    // Written out instead of using QChar::isLetter, which also accepts letters beyond ASCII.
    // References must be pure ASCII, because the encoder narrows their characters to single bytes.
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

namespace HtmlText::inline PW_MARKUP_PATH {

// Goes by form alone: an unknown name or a number beyond Unicode still counts as a reference. In
// "&#x41;" the digits start at index 3 and end at 5, where the ";" stands, so the length is 6;
// "&x=1" stops at "=" and gives 0.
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
        // At least one digit is needed, so "&#;" and "&#x;" are no references and their '&' gets
        // encoded.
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
        // The first comparison alone turns away letters and everything else above '>', so ordinary
        // text mostly costs one test.
        return c <= u'>' && (c == u'"' || c == u'<' || c == u'>' || c == u'&');
    }

    // The characters the encoder writes otherwise: the four it replaces and, for the page's bytes, every
    // character beyond ASCII (a Latin-1 letter as its byte, anything else as the page's reference).
    template <typename Char> struct HtmlStops {
        // Must name the same characters as mask() below, or the output would depend on which of
        // the two looked at a character.
        static bool stops(char16_t c) { return isSpecial(c) || (std::is_same_v<Char, char> && c >= 0x80); }
#if PW_MARKUP_SSE2
        static unsigned mask(__m128i chars)
        {
            // Each 16-bit match sets both of its bytes, so the mask has two bits per character: a
            // '<' in the third of the eight places sets bits 4 and 5. Anything combined with it
            // must use the same layout.
            const unsigned special
                = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chars, _mm_set1_epi16(u'"')),
                                                              _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'&'))),
                    _mm_or_si128(
                        _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'<')), _mm_cmpeq_epi16(chars, _mm_set1_epi16(u'>'))))));
            if constexpr (std::is_same_v<Char, char>)
                return special | MarkupWriter::Detail::beyondAscii(chars);
            return special;
        }
#endif
        // Writes the replacement for the character at text[at] and returns the new end. length
        // tells the caller how many input characters were used up, which is more than one when a
        // whole reference is copied.
        static Char* write(Char* out, QStringView text, qsizetype at, qsizetype& length)
        {
            switch (const char16_t c = text[at].unicode()) {
            case u'"':
                return MarkupWriter::put(out, u"&quot;");
            case u'<':
                return MarkupWriter::put(out, u"&lt;");
            case u'>':
                return MarkupWriter::put(out, u"&gt;");
            case u'&':
                length = characterReferenceLength(text, at);
                if (length == 0) {
                    // The 0 meant "no reference", but the '&' itself has been used up, so the
                    // count must go back to 1.
                    length = 1;
                    return MarkupWriter::put(out, u"&amp;");
                }
                // A reference is ASCII throughout.
                for (qsizetype k = 0; k < length; ++k)
                    *out++ = Char(text[at + k].unicode());
                return out;
            default:
                if constexpr (std::is_same_v<Char, char>) {
                    if (!MarkupWriter::isPageByte(c))
                        return MarkupWriter::putReference(out, text, at, length);
                }
                *out = Char(c);
                return out + 1;
            }
        }
    };

}

char16_t* writeEncoded(char16_t* out, QStringView text)
{
    return MarkupWriter::Detail::writeRuns<char16_t, HtmlStops<char16_t>>(out, text);
}

char* writeEncoded(char* out, QStringView text)
{
    return MarkupWriter::Detail::writeRuns<char, HtmlStops<char>>(out, text);
}

void appendEncoded(QString& out, QStringView text)
{
    const qsizetype at = out.size();
    // Makes room for the worst case first and cuts back afterwards. For a"b that is 18 characters
    // of room, of which the 8 of a&quot;b are kept. The text must not be a view into out, since
    // resizing may move out's characters.
    out.resize(at + kMaxGrowth * text.size());
    // Taken after the resize, because an earlier pointer could refer to storage that has been
    // given up.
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
