// Text of elements, escaped as the DOM escapes the text of an element.
#include "framework/XmlTextWriter.h"

#include "framework/Xml.h"

namespace {

// The DOM's escaping of text inside an element: "<" and "&" always, ">" only where it would end "]]>",
// and a carriage return as a reference so it survives line-end normalisation. Quotes stay as they are.
void appendEscaped(QString& out, const QString& text)
{
    const qsizetype n = text.size();
    const QChar* s = text.constData();
    qsizetype start = 0;
    const auto replace = [&](qsizetype i, QLatin1StringView by) {
        out.append(s + start, i - start);
        out.append(by);
        start = i + 1;
    };
    for (qsizetype i = 0; i < n; ++i) {
        switch (s[i].unicode()) {
        case u'<':
            replace(i, QLatin1StringView("&lt;"));
            break;
        case u'&':
            replace(i, QLatin1StringView("&amp;"));
            break;
        case u'>':
            if (i >= 2 && s[i - 1] == u']' && s[i - 2] == u']')
                replace(i, QLatin1StringView("&gt;"));
            break;
        case u'\r':
            replace(i, QLatin1StringView("&#xd;"));
            break;
        default:
            break;
        }
    }
    out.append(s + start, n - start);
}

}

XmlTextWriter::XmlTextWriter(QString& text)
    : mText(text)
{
}

void XmlTextWriter::closeStartTag()
{
    if (mStartTagOpen)
        mText += QLatin1Char('>');
    mStartTagOpen = false;
}

void XmlTextWriter::startElement(const QString& name)
{
    closeStartTag();
    mText += QLatin1Char('<');
    mText += name;
    mOpen.push_back(name);
    mStartTagOpen = true;
}

void XmlTextWriter::textElement(const QString& name, const QString& text)
{
    closeStartTag();
    mText += QLatin1Char('<');
    mText += name;
    mText += QLatin1Char('>');
    appendEscaped(mText, Xml::withoutInvalidChars(text));
    mText += QLatin1String("</");
    mText += name;
    mText += QLatin1Char('>');
}

void XmlTextWriter::endElement()
{
    if (mStartTagOpen) {
        mText += QLatin1String("/>");
        mStartTagOpen = false;
    } else {
        mText += QLatin1String("</");
        mText += mOpen.back();
        mText += QLatin1Char('>');
    }
    mOpen.pop_back();
}
