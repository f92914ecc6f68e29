// Feeds arbitrary bytes along the HTML map import's hostile-input path: decoding, the page test, the map
// scanner and its area records, and the resolution of the picture's address. Touches no file.
#include "mapio/HTMLPage.h"
#include "mapio/HTMLParse.h"
#include "mapio/RelativeURLS.h"

#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

}

// Diagnostics about skipped areas would flood the run and slow it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("plotweave.*.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = HTMLPage::decode(bytes);
    HTMLPage::isHTMLPage(text);

    // The scanner runs whatever the page test says, so every input reaches it.
    HTMLParse parser;
    if (parser.ParseHTML(text)) {
        require(parser.NumberOfShapes() == parser.Areas.size());
        for (const HTMLArea& area : parser.Areas) {
            require(area.shape == QLatin1String("rect") || area.shape == QLatin1String("circle")
                || area.shape == QLatin1String("poly"));
            require(area.shape != QLatin1String("rect") || !area.coords.isEmpty());
            area.opensInNewWindow();
        }
        for (const char* page : { "/home/ann/site/pages/page.html", "http://www.example.com/a/b/page.html" }) {
            const QString resolved = RelativeURLS::ResolveRelativeURL(parser.ImagePath, QString::fromLatin1(page));
            RelativeURLS::GetCurrentDirectoryName(resolved);
        }
    }

    // Both halves of the input as address and page address: the resolver meets hostile bases too.
    const qsizetype half = text.size() / 2;
    const QString relative = text.left(half);
    const QString base = text.mid(half);
    RelativeURLS::ResolveRelativeURL(relative, base);
    RelativeURLS::GoToRoot(base);
    RelativeURLS::GoUpDirectory(base);
    RelativeURLS::IsRemoteAddress(base);
    RelativeURLS::GetURLTypeID(relative);
    return 0;
}
