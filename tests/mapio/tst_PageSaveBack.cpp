// Writing a map back into its page: the map a browser uses is the one found, only the values the user changed
// are rewritten (in the page's own encoding, references only where it cannot hold a character), the img that
// uses the map follows its name and a new picture, and a page changed since it was read is edited as it is.
#include "mapio/PageSaveBack.h"
#include "support/TestMain.h"

#include <QStringEncoder>

using PageSaveBack::AreaValues;
using PageSaveBack::MapNow;
// Lets addColumn and QFETCH carry a MapNow in the test tables. The macro has to stand in the
// global namespace, after the type is known and before the tables use it.
Q_DECLARE_METATYPE(MapNow)

namespace {

AreaValues rect(const QString& coords, const QString& href = QString(), const QString& alt = QString())
{
    AreaValues values;
    values.shape = QStringLiteral("rect");
    values.coords = coords;
    values.href = href;
    values.alt = alt;
    return values;
}

// The map as read from the page: shapes 1, 2, ... with the given values.
MapNow mapOf(const QString& name, const QList<AreaValues>& areas, const QString& defaultLink = QString())
{
    MapNow map { name, defaultLink, {} };
    // The number is what ties an area to its tag in the page. It stays with the area when a test
    // reorders or removes entries, so it must not be taken for the position in the list.
    for (qsizetype i = 0; i < areas.size(); ++i)
        map.areas.append({ int32_t(i + 1), areas[i] });
    return map;
}

QByteArray saved(const QByteArray& page, const MapNow& read, const MapNow& now,
    const std::optional<PageSaveBack::NewPicture>& picture = std::nullopt)
{
    // originOf pairs the areas as read with their tags in the page, and saveMap compares the map
    // as it is now with that origin to find what changed. Both get the same page here; a page
    // changed in between has its own test.
    const std::optional<PageSaveBack::Saved> result
        = PageSaveBack::saveMap(page, PageSaveBack::originOf(page, read), now, picture);
    return result ? result->page : QByteArray("(nothing)");
}

}

class tst_PageSaveBack : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void theMapABrowserUsesIsFound_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("map");
        QTest::newRow("first of two")
            << QByteArray("<p><map name=\"a\"></map><map name=\"b\"></map>") << QByteArray("<map name=\"a\"></map>");
        QTest::newRow("not in a comment, a script, a style, a textarea or CDATA")
            << QByteArray("<!-- <map name=\"c\"></map> --><script>x='<map name=\"s\">'</script><style>/*<map>*/"
                          "</style><textarea><map></textarea><![CDATA[<map>]]><map name=\"real\"><area></map>")
            << QByteArray("<map name=\"real\"><area></map>");
        QTest::newRow("a quoted > does not end a tag")
            << QByteArray("<map name=\"a>b\" title='</map>'><area alt=\"x>y\"></MAP >")
            << QByteArray("<map name=\"a>b\" title='</map>'><area alt=\"x>y\"></MAP >");
        // The value begins with =, which makes it unquoted, so the quote after it is an ordinary
        // character and the tag ends at the first >. Taken as an opening quote, it would run on to
        // the quote in the title of the b tag.
        QTest::newRow("a quote after a value's first character is a letter")
            << QByteArray("<map name= =\"a><area coords=1></map><b title=\">\">")
            << QByteArray("<map name= =\"a><area coords=1></map>");
        // With no end tag the map reaches through its second area; the line break and the
        // paragraph after it are not part of it.
        QTest::newRow("not closed: through its last area")
            << QByteArray("<map name=m>\n<area coords=1><area coords=2>\n<p>tail")
            << QByteArray("<map name=m>\n<area coords=1><area coords=2>");
        QTest::newRow("a name that only begins alike") << QByteArray("<mapping><map>") << QByteArray("<map>");
    }
    void theMapABrowserUsesIsFound()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, map);
        const std::optional<PageSaveBack::MapPlace> place = PageSaveBack::findMap(page);
        QVERIFY(place);
        QCOMPARE(page.mid(place->start, place->end - place->start), map);
    }

    void aPageWithoutAMapIsNotWritten_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("no map") << QByteArray("<html><img src=\"a.png\"></html>");
        QTest::newRow("only in a comment") << QByteArray("<html><!-- <map name=\"m\"></map> --></html>");
        QTest::newRow("a map start tag that never ends") << QByteArray("<html><map name=\"m\"");
        QTest::newRow("empty") << QByteArray();
    }
    void aPageWithoutAMapIsNotWritten()
    {
        QFETCH(QByteArray, page);
        // The origin is left empty, as there is no map to read one from. The result must be
        // nothing, not an unchanged page.
        QCOMPARE(PageSaveBack::saveMap(page, {}, mapOf("m", {}), std::nullopt).has_value(), false);
    }

    // A changed alt text in pages of several encodings: the page's own bytes where it can hold a letter,
    // a reference where it cannot, and nothing else changes.
    void aChangedValueIsWrittenInThePagesEncoding_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("written");
        // The three letters are é (233), the Cyrillic М (1052) and 日 (26085); these numbers come
        // back in the references below.
        const QString alt = QStringLiteral("\u00e9\u041c\u65e5");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray("<meta charset=\"utf-8\">") << alt << alt;
        // The euro sign is in windows-1252 but not in ISO-8859-1. It is written as a byte here,
        // because a page that declares the second is read as the first, as browsers do; М fits
        // neither and becomes a reference.
        QTest::newRow("declared ISO-8859-1, read as windows-1252")
            << QByteArray("windows-1252")
            << QByteArray("<meta http-equiv=content-type content='text/html;charset=ISO-8859-1'>")
            << QStringLiteral("\u20ac\u00e9\u041c") << QStringLiteral("\u20ac\u00e9&#1052;");
        QTest::newRow("windows-1251") << QByteArray("windows-1251") << QByteArray("<meta charset=windows-1251>") << alt
                                      << QStringLiteral("&#233;\u041c&#26085;");
        QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS") << QByteArray("<meta charset=\"shift_jis\">") << alt
                                   << QStringLiteral("&#233;\u041c\u65e5");
        QTest::newRow("EUC-KR (through the system's converters)")
            << QByteArray("EUC-KR") << QByteArray("<meta charset=\"euc-kr\">") << QStringLiteral("\ud55c\u00e9")
            << QStringLiteral("\ud55c&#233;");
        QTest::newRow("an XML declaration")
            << QByteArray("windows-1251") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>") << alt
            << QStringLiteral("&#233;\u041c&#26085;");
        QTest::newRow("UTF-16 with its byte order mark")
            << QByteArray("UTF-16LE") << QByteArray("\xff\xfe") << alt << alt;
    }
    void aChangedValueIsWrittenInThePagesEncoding()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, head);
        QFETCH(QString, alt);
        QFETCH(QString, written);
        QStringEncoder encoder(encoding.constData());
        const auto bytesOf = [&encoder](const QString& text) { return QByteArray(encoder.encode(text)); };
        // The head's own bytes stand as they are (a byte order mark is no text).
        const QString body = QStringLiteral("<p>x</p>\n<map name=\"m\">\n<area coords=\"1,2,3,4\" alt=\"old\">\n"
                                            "<area coords=\"5,6,7,8\" alt=\"Z\">\n</map>\n");
        const QByteArray page = head + bytesOf(body);
        const MapNow read = mapOf("m", { rect("1,2,3,4", {}, "old"), rect("5,6,7,8", {}, "Z") });
        MapNow now = read;
        now.areas[0].values.alt = alt;
        // The change is made in the text and the whole is encoded again, so the comparison fails
        // if another byte of the page moves. The second area's alt stays Z and must keep its
        // bytes.
        const QString expected = QString(body).replace(QLatin1String("alt=\"old\""), "alt=\"" + written + '"');
        QCOMPARE(saved(page, read, now), head + bytesOf(expected));
    }

    void theMapsAreasAreEditedInPlace_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<MapNow>("read");
        QTest::addColumn<MapNow>("now");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray head = "<html><body>\n<map name=\"m\">\n";
        const QByteArray a = "  <area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\" alt=\"A\" target=\"_blank\">\n";
        // Differs from the first area in style: unquoted values, a single-quoted alt, and nohref
        // where the first has a link. The edits have to follow the style of the tag they are in.
        const QByteArray b = "  <area shape=rect coords=5,6,7,8 nohref alt='B' class=x>\n";
        const QByteArray tail = "</map>\n<img src=\"p.png\" usemap=\"#m\"></body></html>";
        AreaValues va = rect("1,2,3,4", "a.html", "A");
        // Stands for the target in the first tag. The values as read have to agree with the page,
        // or the save would see a change that no one made.
        va.newWindow = true;
        const MapNow read = mapOf("m", { va, rect("5,6,7,8", {}, "B") });
        const QByteArray page = head + a + b + tail;

        MapNow now = read;
        QTest::newRow("nothing changed") << page << read << now << page;
        // A link given to an area with nohref takes the nohref away. The value needs quotes for
        // its spaces, though its neighbours have none, and its & becomes a reference.
        now.areas[1].values.href = QStringLiteral("b & c.html");
        // This alt stands in single quotes, so the apostrophe has to become a reference or it
        // would end the value.
        now.areas[1].values.alt = QStringLiteral("it's");
        now.areas[0].values.newWindow = false;
        now.areas[0].values.title = QStringLiteral("T");
        QTest::newRow("values set, added and removed in their tag's own quoting")
            << page << read << now
            << head + "  <area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\" alt=\"A\" title=\"T\">\n"
                + "  <area shape=rect coords=5,6,7,8 alt='it&#39;s' class=x href=\"b &amp; c.html\">\n" + tail;
        now = read;
        std::swap(now.areas[0], now.areas[1]);
        // mid(2, size - 3) drops the two leading spaces and the line break. Indents and breaks
        // stay where they were and just the tags swap.
        QTest::newRow("drawing order changed: the areas swap places")
            << page << read << now
            << head + "  " + b.mid(2, b.size() - 3) + "\n  " + a.mid(2, a.size() - 3) + "\n" + tail;
        now = read;
        now.areas.removeFirst();
        now.defaultLink = QStringLiteral("home.html");
        // The default link becomes an area of shape default, unquoted and indented by two spaces,
        // because the area before it is written that way.
        QTest::newRow("a removed area goes with its line; a new one is written as the last one is")
            << page << read << now << head + b.left(b.size() - 1) + "\n  <area shape=default href=home.html>\n" + tail;
        // The id follows because it equalled the old name; class=m and the link to #m have the
        // same letters with another meaning and stay.
        QTest::newRow("a renamed map: an id that was its name and imgs in any capitals follow")
            << QByteArray("<map id=m class=m name=\"m\"></map><img src=a.png usemap=#m><IMG SRC='b.png' USEMAP = '#M'>"
                          "<img usemap=\"#other\"><a href=\"#m\">")
            << mapOf("m", {}) << mapOf("n", {})
            << QByteArray("<map id=n class=m name=\"n\"></map><img src=a.png usemap=#n><IMG SRC='b.png' USEMAP = '#n'>"
                          "<img usemap=\"#other\"><a href=\"#m\">");
    }
    void theMapsAreasAreEditedInPlace()
    {
        QFETCH(QByteArray, page);
        QFETCH(MapNow, read);
        QFETCH(MapNow, now);
        QFETCH(QByteArray, expected);
        QCOMPARE(saved(page, read, now), expected);
    }

    void aNewPictureMovesTheImgsSourceAndSize()
    {
        const QByteArray page = "<html><map name=\"m\"></map>\n"
                                "<img alt=\"x\" src=\"pics/nav.png\" width=\"10\" usemap=\"#m\">\n"
                                "<img src=\"logo.png\" width=\"5\" height=\"5\"></html>";
        const MapNow map = mapOf("m", {});
        // No height was stated, so none is added; the img of another picture keeps its own.
        QCOMPARE(saved(page, map, map, PageSaveBack::NewPicture { "images/z&amp;1.jpg", 300, 200 }),
            "<html><map name=\"m\"></map>\n<img alt=\"x\" src=\"images/z&amp;1.jpg\" width=\"300\" usemap=\"#m\">\n"
            "<img src=\"logo.png\" width=\"5\" height=\"5\"></html>");
    }

    // Another program changed the page after it was read: its areas are found by their text.
    void aPageChangedSinceItWasReadIsEditedAsItIsNow()
    {
        const QByteArray read = "<map name=\"m\">\n<area coords=\"1,2,3,4\" alt=\"A\">\n<area coords=\"5,6,7,8\">\n"
                                "<area coords=\"9,9,9,9\">\n</map>";
        const MapNow map = mapOf("m", { rect("1,2,3,4", {}, "A"), rect("5,6,7,8"), rect("9,9,9,9") });
        // The origin comes from the page as first read, while the save below gets their newer
        // page. Their added area has moved the others, so an area has to be looked for by its text
        // and not by its position.
        const PageSaveBack::MapOrigin origin = PageSaveBack::originOf(read, map);
        // Theirs: a new area first, the second one gone, the third changed.
        const QByteArray theirs = "<p>new</p><map name=\"m\">\n<area coords=\"0,0,1,1\" alt=\"theirs\">\n"
                                  "<area coords=\"1,2,3,4\" alt=\"A\">\n<area coords=\"9,9,9,8\">\n</map>";
        MapNow now = map;
        now.areas[0].values.alt = QStringLiteral("B");
        now.areas[2].values.alt = QStringLiteral("mine");
        const std::optional<PageSaveBack::Saved> result = PageSaveBack::saveMap(theirs, origin, now, std::nullopt);
        QVERIFY(result);
        // Ours changed, the one they removed and we left alone stays away, the one we changed comes new.
        QCOMPARE(result->page,
            QByteArray("<p>new</p><map name=\"m\">\n<area coords=\"0,0,1,1\" alt=\"theirs\">\n"
                       "<area coords=\"1,2,3,4\" alt=\"B\">\n<area coords=\"9,9,9,8\">\n"
                       "<area shape=\"rect\" nohref=\"nohref\" coords=\"9,9,9,9\" alt=\"mine\">\n</map>"));
        // The written page is known: saving again unchanged changes nothing.
        const std::optional<PageSaveBack::Saved> again
            = PageSaveBack::saveMap(result->page, result->origin, now, std::nullopt);
        QVERIFY(again);
        // The second save used the origin returned with the first. That origin has to know the
        // added area as already written, or another copy would appear.
        QCOMPARE(again->page, result->page);
    }
};

PW_TEST_MAIN(tst_PageSaveBack)
#include "tst_PageSaveBack.moc"
