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

QByteArray encode(QStringView page)
{
    PageBytes bytes(page.size());
    bytes.append(page);
    return bytes.take();
}

}
