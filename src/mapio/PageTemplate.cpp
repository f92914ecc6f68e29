// The page template and its encoding.
#include "mapio/PageTemplate.h"

#include <algorithm>
#include <cstdint>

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

    // The page's bytes, written through a pointer into room made ahead: the text's length at one byte a
    // character, grown when a reference needs more. Pages run to megabytes of thousands of pieces, so a
    // piece costs a comparison rather than a resize of the array.
    class PageBytes {
    public:
        explicit PageBytes(qsizetype capacity)
            : mBytes(capacity, Qt::Uninitialized)
        {
            mOut = mBytes.data();
        }

        void append(QStringView text)
        {
            const char16_t* p = text.utf16();
            const char16_t* const end = p + text.size();
            makeRoom(end - p);
            while (p != end) {
                char* out = mOut;
                for (;;) {
#if defined(__SSE2__)
                    // Markup is mostly ASCII: eight characters at a time while all of them are.
                    const __m128i high = _mm_set1_epi16(short(0xFF80));
                    while (end - p >= 8) {
                        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(chars, high), _mm_setzero_si128()))
                            != 0xFFFF)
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
                mOut = out;
                if (p != end) {
                    // Browsers read a page labelled ISO-8859-1 as windows-1252, so the bytes 0x80-0x9F would
                    // show other characters; those control characters go out as references like everything
                    // beyond the set.
                    qsizetype length = 0;
                    const char32_t codePoint = codePointAt(text, p - text.utf16(), length);
                    p += length;
                    // Room for the rest at one byte each besides the reference ("&#1114111;" at most).
                    makeRoom((end - p) + 10);
                    *mOut++ = '&';
                    *mOut++ = '#';
                    char digits[10];
                    char* first = digits + sizeof digits;
                    for (uint32_t rest = codePoint;; rest /= 10) {
                        *--first = char('0' + rest % 10);
                        if (rest < 10)
                            break;
                    }
                    mOut = std::copy(first, digits + sizeof digits, mOut);
                    *mOut++ = ';';
                }
            }
        }

        QByteArray take()
        {
            mBytes.truncate(mOut - mBytes.data());
            return std::move(mBytes);
        }

    private:
        void makeRoom(qsizetype room)
        {
            const qsizetype used = mOut - mBytes.data();
            if (mBytes.size() - used >= room)
                return;
            // Grown by half at least, so a page with many references is copied only a few times.
            mBytes.resize(std::max(used + room, mBytes.size() + mBytes.size() / 2));
            mOut = mBytes.data() + used;
        }

        QByteArray mBytes;
        char* mOut;
    };

    // The template's text before, between and after its two markers.
    struct TemplateParts {
        QStringView head;
        QStringView middle;
        QStringView tail;
    };
    const TemplateParts& templateParts()
    {
        static const QString kPage = text();
        static const TemplateParts kParts = [] {
            const QString& page = kPage;
            const qsizetype css = page.indexOf(kCssMarker);
            const qsizetype html = page.indexOf(kHtmlMarker);
            return TemplateParts { QStringView(page).first(css),
                QStringView(page).sliced(css + kCssMarker.size(), html - css - kCssMarker.size()),
                QStringView(page).sliced(html + kHtmlMarker.size()) };
        }();
        return kParts;
    }

    qsizetype totalSize(const QList<QStringView>& pieces)
    {
        qsizetype size = 0;
        for (const QStringView piece : pieces)
            size += piece.size();
        return size;
    }

}

QByteArray encode(QStringView page)
{
    PageBytes bytes(page.size());
    bytes.append(page);
    return bytes.take();
}

namespace {

    // The template around the style sheet and the markup, which appendMarkup adds (markupSize characters
    // before encoding).
    template <typename AppendMarkup>
    QByteArray pageAround(const QList<QStringView>& styleSheet, qsizetype markupSize, AppendMarkup appendMarkup)
    {
        const TemplateParts& parts = templateParts();
        PageBytes bytes(
            parts.head.size() + parts.middle.size() + parts.tail.size() + totalSize(styleSheet) + markupSize);
        bytes.append(parts.head);
        for (const QStringView piece : styleSheet)
            bytes.append(piece);
        bytes.append(parts.middle);
        appendMarkup(bytes);
        bytes.append(parts.tail);
        return bytes.take();
    }

}

QByteArray encodedPage(const QList<QStringView>& styleSheet, const QList<QStringView>& markup)
{
    return pageAround(styleSheet, totalSize(markup), [&markup](PageBytes& bytes) {
        for (const QStringView piece : markup)
            bytes.append(piece);
    });
}

QByteArray encodedPageOfLines(const QList<QStringView>& styleSheet, const QStringList& markupLines)
{
    qsizetype size = 0;
    for (const QString& line : markupLines)
        size += line.size() + kEndOfLine.size();
    return pageAround(styleSheet, size, [&markupLines](PageBytes& bytes) {
        for (qsizetype i = 0; i < markupLines.size(); ++i) {
            if (i > 0)
                bytes.append(kEndOfLine);
            bytes.append(markupLines.at(i));
        }
    });
}

}
