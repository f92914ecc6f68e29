// The page template and its encoding.
#include "mapio/PageTemplate.h"

#include "core/MarkupWriter.h"

#include <algorithm>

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

const Parts& parts()
{
    static const QString kPage = text();
    static const Parts kParts = [] {
        const QString& page = kPage;
        const qsizetype css = page.indexOf(kCssMarker);
        const qsizetype html = page.indexOf(kHtmlMarker);
        return Parts { QStringView(page).first(css),
            QStringView(page).sliced(css + kCssMarker.size(), html - css - kCssMarker.size()),
            QStringView(page).sliced(html + kHtmlMarker.size()) };
    }();
    return kParts;
}

namespace {

    // The page's bytes, written through a pointer into room made ahead: the text's length at one byte a
    // character and room for one piece's references besides, grown when references need more.
    class PageBytes {
    public:
        explicit PageBytes(qsizetype capacity)
            : mBytes(capacity + MarkupWriter::viewRoom<char>(kPiece))
        {
        }
        // In pieces, so that room for the longest references is made for a piece rather than for the whole
        // text; a surrogate pair is never split.
        void append(QStringView text)
        {
            while (!text.isEmpty()) {
                qsizetype size = std::min(text.size(), kPiece);
                if (size < text.size() && QChar::isHighSurrogate(text[size - 1].unicode()))
                    ++size;
                mBytes.wrote(MarkupWriter::put(mBytes.room(MarkupWriter::viewRoom<char>(size)), text.first(size)));
                text = text.sliced(size);
            }
        }
        QByteArray take() { return mBytes.take(); }

    private:
        static constexpr qsizetype kPiece = 4096;
        MarkupWriter::Buffer<char> mBytes;
    };

}

QByteArray encode(QStringView page)
{
    PageBytes bytes(page.size());
    bytes.append(page);
    return bytes.take();
}

}
