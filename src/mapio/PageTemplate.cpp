// The page template and its encoding.
#include "mapio/PageTemplate.h"

#include "core/MarkupWriter.h"

#include <algorithm>

namespace PageTemplate {

QString text()
{
    // Built on the first call and kept, so later calls hand out the same text without joining it
    // again.
    static const QString kText
        = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
                         "        \"http://www.w3.org/TR/html4/loose.dtd\">\n"
                         "<html>\n"
                         "<head>\n"
                         "\t<title>ZUNO Plotweave</title>\n"
                         "\t<meta http-equiv=\"content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
                         "<!-- Replace css code -->\n"
                         "</head>\n"
                         "\n"
                         "\n"
                         "<body>\n"
                         "\n"
                         "<!-- Replace HTML tag -->\n"
                         "\n"
                         "</body>\n"
                         "</html>");
    return kText;
}

// Cuts the template at its two markers. Both must be in text(), the CSS one first: a missing
// marker gives index -1 and a swapped pair a negative middle length, and the views would then be
// cut out of range.
const Parts& parts()
{
    // Static because the three views point into this string's characters; with a local string they
    // would dangle after the first call.
    static const QString kPage = text();
    static const Parts kParts = [] {
        const QString& page = kPage;
        const qsizetype css = page.indexOf(kCssMarker);
        const qsizetype html = page.indexOf(kHtmlMarker);
        // With the 25-character CSS marker at 300 and the HTML marker at 360, the middle starts at
        // 325 and is 35 long.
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
