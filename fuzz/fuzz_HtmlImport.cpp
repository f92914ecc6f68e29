// Feeds arbitrary bytes along the HTML map import's hostile-input path: decoding, the page test, the map
// scanner and its area records, the resolution of the picture's address, and the save back into the page
// with the map unchanged (which must give the page back) and edited. Touches no file.
#include "mapio/HTMLPage.h"
#include "mapio/HTMLParse.h"
#include "mapio/PageSaveBack.h"
#include "mapio/RelativeURLS.h"

#include <QLoggingCategory>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Names the broken expectation's line, so a crash found in CI can be told apart from the others.
void require(bool condition, unsigned line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_HtmlImport: expectation on line %u failed\n", line);
        std::abort();
    }
}

// The map read back unchanged leaves the page as it was (in an encoding whose bytes are searched directly);
// moved, removed, added and renamed areas give a page whose map is found again.
void saveBack(const QByteArray& bytes, const HTMLParse& parser)
{
    PageSaveBack::MapNow read { parser.MapName, parser.DefaultURL, {} };
    for (qsizetype i = 0; i < parser.Areas.size(); ++i) {
        const HTMLArea& area = parser.Areas[i];
        read.areas.append({ int32_t(i + 1),
            PageSaveBack::AreaValues {
                area.shape, area.coords, area.href, area.alt, QString(), area.opensInNewWindow() } });
    }
    const PageSaveBack::MapOrigin origin = PageSaveBack::originOf(bytes, read);
    const std::optional<PageSaveBack::Saved> same = PageSaveBack::saveMap(bytes, origin, read, std::nullopt);
    require(same.has_value());
    if (HTMLPage::encodingOf(bytes).asciiBased)
        require(same->page == bytes);

    PageSaveBack::MapNow now = read;
    now.name += QStringLiteral("\u00e9\"'>");
    now.defaultLink = QStringLiteral("home & away");
    if (!now.areas.isEmpty()) {
        now.areas.first().values.coords = QStringLiteral("1,2,3,4");
        now.areas.first().values.alt = QStringLiteral("\u65e5 <'\">");
        now.areas.removeLast();
    }
    now.areas.append({ 0,
        PageSaveBack::AreaValues { QStringLiteral("rect"), QStringLiteral("5,6,7,8"), QStringLiteral("a b.html"),
            QStringLiteral("x"), QStringLiteral("t"), true } });
    const std::optional<PageSaveBack::Saved> edited
        = PageSaveBack::saveMap(bytes, origin, now, PageSaveBack::NewPicture { QStringLiteral("images/p.jpg"), 3, 4 });
    require(edited.has_value());
    require(PageSaveBack::findMap(edited->page).has_value());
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
        saveBack(bytes, parser);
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
