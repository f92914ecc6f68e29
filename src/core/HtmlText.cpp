// HTML text encoding with character references kept.
#include "core/HtmlText.h"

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

QString encode(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'"':
            out += u"&quot;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'&': {
            const qsizetype length = characterReferenceLength(text, i);
            if (length > 0) {
                out += text.mid(i, length);
                i += length - 1;
            } else {
                out += u"&amp;";
            }
            break;
        }
        default:
            out += c;
        }
    }
    return out;
}

}
