// The page template and its encoding.
#include "mapio/PageTemplate.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

    // Characters written as their own byte: ASCII and the printable part of Latin-1.
    bool isByte(char16_t c)
    {
        return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
    }

    // The code point at i (a surrogate pair read as one, a lone surrogate as U+FFFD) and its length.
    char32_t codePointAt(QStringView text, qsizetype i, qsizetype& length)
    {
        const char16_t c = text[i].unicode();
        length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            length = 2;
            return QChar::surrogateToUcs4(c, text[i + 1].unicode());
        }
        return QChar::isSurrogate(c) ? char32_t(0xFFFD) : char32_t(c);
    }

    // Appends the text's bytes, one per character of the set and a reference for every other one.
    void appendEncoded(QByteArray& bytes, QStringView text)
    {
        const char16_t* p = text.utf16();
        const char16_t* const end = p + text.size();
        while (p != end) {
            const qsizetype at = bytes.size();
            // Room for the rest at one byte each; a reference below grows the array beyond it.
            bytes.resize(at + (end - p));
            char* const first = bytes.data() + at;
            char* out = first;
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
#endif
                if (p == end || !isByte(*p))
                    break;
                *out++ = static_cast<char>(*p++);
            }
            bytes.resize(at + (out - first));
            if (p != end) {
                // Browsers read a page labelled ISO-8859-1 as windows-1252, so the bytes 0x80-0x9F would
                // show other characters; those control characters go out as references like everything
                // beyond the set.
                qsizetype length = 0;
                const char32_t codePoint = codePointAt(text, p - text.utf16(), length);
                bytes.append("&#");
                bytes.append(QByteArray::number(static_cast<uint>(codePoint)));
                bytes.append(';');
                p += length;
            }
        }
    }

}

QByteArray encode(QStringView page)
{
    QByteArray bytes;
    bytes.reserve(page.size());
    appendEncoded(bytes, page);
    return bytes;
}

QByteArray encodedPage(const QList<QStringView>& styleSheet, const QList<QStringView>& markup)
{
    const QString& page = text();
    const qsizetype css = page.indexOf(kCssMarker);
    const qsizetype html = page.indexOf(kHtmlMarker);
    qsizetype size = page.size();
    for (const QStringView piece : styleSheet)
        size += piece.size();
    for (const QStringView piece : markup)
        size += piece.size();
    QByteArray bytes;
    bytes.reserve(size);
    appendEncoded(bytes, QStringView(page).first(css));
    for (const QStringView piece : styleSheet)
        appendEncoded(bytes, piece);
    appendEncoded(bytes, QStringView(page).sliced(css + kCssMarker.size(), html - css - kCssMarker.size()));
    for (const QStringView piece : markup)
        appendEncoded(bytes, piece);
    appendEncoded(bytes, QStringView(page).sliced(html + kHtmlMarker.size()));
    return bytes;
}

}
