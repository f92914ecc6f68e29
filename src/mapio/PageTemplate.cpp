// The page template and its encoding.
#include "mapio/PageTemplate.h"

namespace PageTemplate {

QString text()
{
    static const QString kText
        = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r"
                         "        \"http://www.w3.org/TR/html4/loose.dtd\">\r"
                         "<html>\r"
                         "<head>\r"
                         "\t<title>ZUNO Plotweave</title>\r"
                         "\t<meta http-equiv=\"content-Type\" content=\"text/html; charset=iso-8859-1\">\r"
                         "<!-- Replace css code -->\r"
                         "</head>\r"
                         "\r"
                         "\r"
                         "<body>\r"
                         "\r"
                         "<!-- Replace HTML tag -->\r"
                         "\r"
                         "</body>\r"
                         "</html>");
    return kText;
}

bool replaceFirst(QString& text, QStringView what, QStringView with)
{
    const qsizetype at = text.indexOf(what);
    if (at < 0)
        return false;
    text.replace(at, what.size(), with.data(), with.size());
    return true;
}

namespace {

    void appendReference(QByteArray& bytes, char32_t codePoint)
    {
        bytes.append("&#");
        bytes.append(QByteArray::number(static_cast<uint>(codePoint)));
        bytes.append(';');
    }

}

QByteArray encode(QStringView page)
{
    QByteArray bytes;
    bytes.reserve(page.size() + page.size() / 8);
    const qsizetype size = page.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = page[i].unicode();
        // Browsers read a page labelled ISO-8859-1 as windows-1252, so the bytes 0x80-0x9F would show
        // other characters; those control characters go out as references like everything beyond the set.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes.append(static_cast<char>(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(page[i + 1].unicode())) {
            appendReference(bytes, QChar::surrogateToUcs4(c, page[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            appendReference(bytes, 0xFFFD);
        } else {
            appendReference(bytes, c);
        }
    }
    return bytes;
}

}
