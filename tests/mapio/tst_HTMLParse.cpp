// The page scanner: the tag-attribute rules, the first map and its areas, the picture that uses the map,
// damaged pages, and pages large or hostile enough to show that the scan stays linear.
#include "mapio/HTMLParse.h"
#include "support/TestMain.h"

using Attributes = HTMLParse::Attributes;
// Qt Test keeps column values through the meta type system, so the type is declared to it before
// it serves as a column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Attributes)

namespace {

// A page around a map body (and anything after the map).
QString page(const QString& mapBody, const QString& mapTag = QStringLiteral("<map name=\"nav\">"),
    const QString& after = QString())
{
    // The closing </map> is always added, so a row about a map that is never closed has to write
    // out its whole page.
    return QStringLiteral("<html><body>") + mapTag + mapBody + QStringLiteral("</map>") + after
        + QStringLiteral("</body></html>");
}

}

class tst_HTMLParse : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void findEither_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // Positions count from 1, and 0 means not found. The space is at 6 and the bracket at 12,
        // and the nearer one wins.
        QTest::newRow("space first") << 1 << "<area shape>" << 6;
        QTest::newRow("bracket first") << 1 << "<br> x" << 4;
        QTest::newRow("only one occurs") << 1 << "<img" << 0;
        // The search includes the start position and ignores the matches before it, at 3, 5 and 6.
        // From 7 on there is no space, and the missing one does not turn the result into 0.
        QTest::newRow("from the start position") << 7 << "<a b> c>" << 8;
        QTest::newRow("start past the end") << 40 << "<a b>" << 0;
    }
    void findEither()
    {
        QFETCH(int, start);
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(HTMLParse::FindEither(start, text, QStringLiteral(" "), QStringLiteral(">")), expected);
    }

    void findCharInSet()
    {
        // The second text is a set of characters, not a string to look for: " =" does not occur in
        // "abc=d e", but its = does, at 4. From position 5 the space at 6 is next.
        QCOMPARE(HTMLParse::FindCharInSet(1, QStringLiteral("abc=d e"), QStringLiteral(" =")), 4);
        QCOMPARE(HTMLParse::FindCharInSet(5, QStringLiteral("abc=d e"), QStringLiteral(" =")), 6);
        QCOMPARE(HTMLParse::FindCharInSet(1, QStringLiteral("abc"), QStringLiteral("xyz")), 0);
    }

    void parseTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<Attributes>("expected");
        QTest::newRow("double quotes")
            << "<area shape=\"rect\" href=\"a.html\">" << Attributes { { "shape", "rect" }, { "href", "a.html" } };
        QTest::newRow("single quotes keep double ones")
            << "<area alt='say \"hi\"'>" << Attributes { { "alt", "say \"hi\"" } };
        // Names are expected in small letters however the page writes them, while values keep
        // their case.
        QTest::newRow("unquoted, the last directly before >")
            << "<AREA SHAPE=RECT COORDS=1,2,3,4>" << Attributes { { "shape", "RECT" }, { "coords", "1,2,3,4" } };
        QTest::newRow("names in any case, the later one wins")
            << "<area HREF=\"a\" href=\"b\">" << Attributes { { "href", "b" } };
        QTest::newRow("spaces around =") << "<map name = \"nav\">" << Attributes { { "name", "nav" } };
        // Spaces around = are dropped within quotes as well, so an alternate text "a = b" is
        // changed to "a=b". The import test expects the same.
        QTest::newRow("spaces around = inside a quoted value")
            << "<area alt=\"a = b\">" << Attributes { { "alt", "a=b" } };
        // After one space is dropped, the second ends the value of alt before it begins. Neither
        // alt nor the stray x is stored, and reading goes on with href.
        QTest::newRow("of several spaces after = only one goes, the value is lost")
            << "<area alt=  x href=y>" << Attributes { { "href", "y" } };
        // A name followed by another attribute is stored with an empty value, unlike the same name
        // at the end of the tag two rows on.
        QTest::newRow("attribute without =")
            << "<area nohref href=\"a\">" << Attributes { { "nohref", "" }, { "href", "a" } };
        QTest::newRow("a name without = at the end is not stored")
            << "<area href=a nohref>" << Attributes { { "href", "a" } };
        QTest::newRow("> in a quoted value ends the tag") << "<area alt=\"a>" << Attributes { { "alt", "a" } };
        // With no second quote to stop at, the value takes in everything up to the bracket, so alt
        // is not an attribute of its own here.
        QTest::newRow("missing closing quote runs to the end")
            << "<area href=\"a.html alt=b>" << Attributes { { "href", "a.html alt=b" } };
        QTest::newRow("empty value before >") << "<area coords=>" << Attributes { { "coords", "" } };
        // References are not decoded, so a text that is written out again has the same form as in
        // the page.
        QTest::newRow("character references stay as written")
            << "<area alt=\"Caf&#233; &amp; more\">" << Attributes { { "alt", "Caf&#233; &amp; more" } };
        QTest::newRow("no attributes") << "<map>" << Attributes {};
        // The end of the text ends a tag as well as > does, and the last value is kept.
        QTest::newRow("no closing bracket at all") << "<area href=a" << Attributes { { "href", "a" } };
        QTest::newRow("bare element name") << "<area" << Attributes {};
        QTest::newRow("empty tag") << "" << Attributes {};
    }
    void parseTag()
    {
        QFETCH(QString, tag);
        QFETCH(Attributes, expected);
        QCOMPARE(HTMLParse::ParseTag(tag), expected);
    }

    void dictValIgnoresCase()
    {
        const Attributes tag = HTMLParse::ParseTag(QStringLiteral("<area Shape=\"circle\">"));
        QCOMPARE(HTMLParse::DictVal(tag, QStringLiteral("SHAPE"), QStringLiteral("rect")), QStringLiteral("circle"));
        // The third argument is the answer for an attribute that the tag does not have.
        QCOMPARE(HTMLParse::DictVal(tag, QStringLiteral("coords"), QStringLiteral("none")), QStringLiteral("none"));
    }

    void areas_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("shapes"); // "kind coords href alt target" per area
        QTest::addColumn<QString>("defaultURL");
        // The coords are passed on as text. The single point of the poly stays "10,20" here; the
        // import is what adds further points to it.
        QTest::newRow("rect, circle and poly in order")
            << "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a\" alt=\"A\">"
               "<area shape=\"circle\" coords=\"100,80,30\" href=\"b\" target=\"_blank\">"
               "<area shape=\"poly\" coords=\"10,20\" href=\"c\">"
            << QStringList { "rect|1,2,3,4|a|A|", "circle|100,80,30|b||_blank", "poly|10,20|c||" } << "";
        // The kind of shape is put into small letters, the other values are not: ALT=X stays X.
        QTest::newRow("capitals and unquoted values")
            << "<AREA SHAPE=RECT COORDS=5,6,7,8 HREF=x.html ALT=X>" << QStringList { "rect|5,6,7,8|x.html|X|" } << "";
        QTest::newRow("no shape attribute is a rect")
            << "<area coords=\"1,1,2,2\">" << QStringList { "rect|1,1,2,2|||" } << "";
        // A rect without coords, or with empty ones, gives its link to the page as a whole and is
        // no shape. Both areas here are of that kind, and the later one wins.
        QTest::newRow("rect without coords is the default link")
            << "<area shape=\"rect\" href=\"home.html\"><area href=\"later.html\" coords=\"\">" << QStringList {}
            << "later.html";
        QTest::newRow("default with coords is a rect")
            << "<area shape=\"default\" coords=\"0,0,9,9\" href=\"d\">" << QStringList { "rect|0,0,9,9|d||" } << "";
        // These kinds do not turn into a default link when coords are missing. They get
        // 50,50,50,50 instead, which the import reads as a circle or as two equal points.
        QTest::newRow("circle and poly without coords")
            << "<area shape=\"circle\"><area shape=\"poly\">"
            << QStringList { "circle|50,50,50,50|||", "poly|50,50,50,50|||" } << "";
        QTest::newRow("aliases") << "<area shape=\"circ\" coords=\"1,2,3\"><area shape=\"Polygon\" coords=\"1,2\">"
                                    "<area shape=\"RECTANGLE\" coords=\"1,2,3,4\">"
                                 << QStringList { "circle|1,2,3|||", "poly|1,2|||", "rect|1,2,3,4|||" } << "";
        // An empty shape attribute is not the same as none: without the attribute an area is a
        // rect, with an empty one it is skipped.
        QTest::newRow("unknown and empty shapes are skipped")
            << "<area shape=\"\" coords=\"1,2,3,4\"><area shape=\"oval\" coords=\"1,2,3,4\">"
               "<area shape=\"poly\" coords=\"7,8,9,10\">"
            << QStringList { "poly|7,8,9,10|||" } << "";
        QTest::newRow("line ends and tabs separate attributes")
            << "<area\nshape=\"circle\"\r\ncoords=\"1,2,3\"\thref=\"x\"\ralt=\"y\">"
            << QStringList { "circle|1,2,3|x|y|" } << "";
        QTest::newRow("indented attributes on their own lines")
            << "<area\n    shape=\"rect\"\n    coords=\"1,2,3,4\"\n    href=\"z\">"
            << QStringList { "rect|1,2,3,4|z||" } << "";
        // Comments are treated differently inside a map and outside it: this area counts, while a
        // whole map in a comment is passed over, as mapAndPicture shows.
        QTest::newRow("an area inside a comment counts")
            << "<!-- <area shape=\"rect\" coords=\"1,2,3,4\"> -->" << QStringList { "rect|1,2,3,4|||" } << "";
        // page() puts </map> directly after the open area, so the first > it meets is the one of
        // </map>. The area must still count, with its coords intact.
        QTest::newRow("an area without its own > ends where a browser ends it")
            << "<area shape=\"rect\" coords=\"1,2,3,4\"><area shape=\"rect\" coords=\"5,6,7,8\""
            << QStringList { "rect|1,2,3,4|||", "rect|5,6,7,8|||" } << "";
        // Finding the end of an area takes quotes into account, so the coords after the quoted >
        // are not lost.
        QTest::newRow("a quoted > does not end an area")
            << "<area shape=\"rect\" alt=\"a > b\" coords=\"1,2,3,4\">" << QStringList { "rect|1,2,3,4||a > b|" } << "";
        QTest::newRow("no area in a script or a textarea of the map")
            << "<script>'<area coords=\"1,1,2,2\">'</script><textarea><area coords=\"3,3,4,4\"></textarea>"
               "<area coords=\"5,5,6,6\">"
            << QStringList { "rect|5,5,6,6|||" } << "";
    }
    void areas()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, shapes);
        QFETCH(QString, defaultURL);
        HTMLParse parser;
        QVERIFY(parser.ParseHTML(page(body)));
        QStringList found;
        // Five fields are joined by four bars, and an attribute that is missing leaves its field
        // empty, as in "rect|1,1,2,2|||". A comma would not do, since coords contain commas.
        for (const HTMLArea& a : parser.Areas)
            found << QStringList { a.shape, a.coords, a.href, a.alt, a.target }.join(QLatin1Char('|'));
        QCOMPARE(found, shapes);
        // An area that became the default link is not counted among the shapes.
        QCOMPARE(parser.NumberOfShapes(), shapes.size());
        QCOMPARE(parser.DefaultURL, defaultURL);
    }

    void newWindowOnlyForBlank_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("newWindow");
        QTest::newRow("_blank") << "_blank" << true;
        QTest::newRow("capitals") << "_BLANK" << true;
        QTest::newRow("_self") << "_self" << false;
        QTest::newRow("none") << "" << false;
    }
    void newWindowOnlyForBlank()
    {
        QFETCH(QString, target);
        QFETCH(bool, newWindow);
        HTMLArea area;
        area.target = target;
        QCOMPARE(area.opensInNewWindow(), newWindow);
    }

    void mapAndPicture_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("mapName");
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<int>("areas");
        QTest::newRow("img after the map")
            << page("<area coords=\"1,2,3,4\">", "<map name=\"nav\">", "<img src=\"images/a.gif\" usemap=\"#nav\">")
            << "nav"
            << "images/a.gif" << 1;
        // The picture is looked for in the whole page, not just after the map, and #NAV matches
        // the map nav without regard to case.
        QTest::newRow("img before the map, usemap in capitals")
            << "<html><IMG SRC=pic.png USEMAP=#NAV><map name=\"nav\"><area coords=\"1,2,3,4\"></map></html>"
            << "nav"
            << "pic.png" << 1;
        // The img belongs to the second map, so the path stays empty; a picture of another map is
        // no substitute.
        QTest::newRow("only the first map; an img of the second is not used")
            << "<html><map name=\"one\"><area coords=\"1,2,3,4\"></map><map name=\"two\"><area coords=\"5,6,7,8\">"
               "<area coords=\"5,6,7,8\"></map><img src=\"two.gif\" usemap=\"#two\"></html>"
            << "one"
            << "" << 1;
        // The name given to a nameless map also serves to find its picture: the img with #No Name
        // is taken and the one before it is not.
        QTest::newRow("a map without a name is No Name")
            << page("", "<MAP>", "<img src=\"x.gif\" usemap=\"#nav\"><img src=\"y.gif\" usemap=\"#No Name\">")
            << "No Name"
            << "y.gif" << 0;
        QTest::newRow("an img without src") << page("", "<map name=\"m\">", "<img usemap=\"#m\">") << "m"
                                            << "" << 0;
        // Each decoy has a name or picture of its own, so a wrong choice shows in the result. The
        // > within the quoted map name must end neither the map tag nor the name.
        QTest::newRow("the map a browser uses: not in a comment, a script, a style or CDATA")
            << "<html><!-- <map name=\"old\"><area coords=\"9,9,9,9\"></map> --><script>var m = '<map name=\"s\">';"
               "</script><style>/* <map name=\"c\"> */</style><![CDATA[<map name=\"d\">]]>"
               "<map name=\"a>b\"><area coords=\"1,2,3,4\"></map><!-- <img src=\"old.png\" usemap=\"#a>b\"> -->"
               "<img src=\"real.png\" usemap=\"#a>b\"></html>"
            << "a>b"
            << "real.png" << 1;
        // The img lies inside the map that is still open, and it is found there too.
        QTest::newRow("map never closed runs to the end")
            << "<html><map name=\"m\"><area coords=\"1,2,3,4\"><img src=\"a.gif\" usemap=\"#m\"></html>"
            << "m"
            << "a.gif" << 1;
    }
    void mapAndPicture()
    {
        QFETCH(QString, html);
        QFETCH(QString, mapName);
        QFETCH(QString, imagePath);
        QFETCH(int, areas);
        HTMLParse parser;
        QVERIFY(parser.ParseHTML(html));
        QCOMPARE(parser.MapName, mapName);
        QCOMPARE(parser.ImagePath, imagePath);
        QCOMPARE(parser.NumberOfShapes(), areas);
    }

    void noMap_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("no map at all") << "<html><body><img src=\"a.gif\"></body></html>";
        // A map tag without its > is no map, although its name can be read.
        QTest::newRow("<MAP without >") << "<html><body><map name=\"x\" ";
        QTest::newRow("empty text") << "";
    }
    void noMap()
    {
        QFETCH(QString, html);
        HTMLParse parser;
        QVERIFY(!parser.ParseHTML(html));
        // A failed parse must leave no shapes behind.
        QCOMPARE(parser.NumberOfShapes(), 0);
    }

    // Inputs that make a careless scanner search the rest of the page from every position. Sized so that
    // such a scan runs for many minutes, past the test's time limit, where a linear one takes well under a
    // second even with the sanitizers; what the scan found is checked, not the clock, so a slow machine
    // cannot fail it.
    void hostilePagesStayLinear_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("shapes");
        // A scan that searches the rest of the page from each of n positions takes about n * n / 2
        // steps, here 20,000,000,000.
        const int n = 200000;
        // The area has a link but no coords, so it becomes the default link and the number of
        // shapes is 0. The map itself must still be found.
        QTest::newRow("one tag of many spaces and a far =")
            << page("<area" + QString(n, QLatin1Char(' ')) + "x" + QString(n, QLatin1Char(' ')) + "href=a>") << true
            << 0;
        QTest::newRow("many words, no =") << page("<area " + QStringLiteral("a ").repeated(n) + ">") << true << 0;
        // None of these areas has coords, so however the run of open tags is divided, no shape
        // comes out of it.
        QTest::newRow("many areas without >") << page(QStringLiteral("<area ").repeated(n)) << true << 0;
        QTest::newRow("many img without >") << page("", "<map>", QStringLiteral("<img ").repeated(n)) << true << 0;
        QTest::newRow("many quotes") << page("<area alt=" + QStringLiteral("\"a\" ").repeated(n) + ">") << true << 0;
        // No > occurs in the whole text, so no map tag is ever complete and the parse fails.
        QTest::newRow("many <map") << QStringLiteral("<map").repeated(n) << false << 0;
    }
    void hostilePagesStayLinear()
    {
        QFETCH(QString, html);
        QFETCH(bool, found);
        QFETCH(int, shapes);
        HTMLParse parser;
        // Reaching this result at all is the real check on speed, because a scan that is not
        // linear would run into the test's time limit first.
        QCOMPARE(parser.ParseHTML(html), found);
        QCOMPARE(parser.NumberOfShapes(), shapes);
    }
};

PW_TEST_MAIN(tst_HTMLParse)
#include "tst_HTMLParse.moc"
