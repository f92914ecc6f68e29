// A page written by hand, edited through the window with real mouse and keys and saved with Ctrl+S: the file
// differs from the page only where the user changed something, whatever the page's markup and encoding.
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/FileWindowFixture.h"
#include "support/Files.h"
#include "support/MenuTesting.h"
#include "support/TestMain.h"

#include <QDir>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace TestSupport;

namespace {

// The first area of every page is this rectangle, which the tests drag by 7 right and 5 down.
const QByteArray kCoords = "coords=\"10,10,60,50\"";
// Both x values grow by 7 and both y values by 5: 10,10 becomes 17,15 and 60,50 becomes 67,55. The
// text keeps its length, so the expected page is as long as the original.
const QByteArray kMovedCoords = "coords=\"17,15,67,55\"";

// Builds the expected file from the page that was opened. The page must contain kCoords exactly in
// this spelling, because the position found goes straight into the replacement.
QByteArray moved(QByteArray page)
{
    // Replaces the first occurrence alone. A page with decoy maps before the real one therefore
    // needs other coordinates in the decoys, as the commented-out map has with 1,1,2,2.
    return page.replace(page.indexOf(kCoords), kCoords.size(), kMovedCoords);
}

// Reads the bytes through to the end and leaves the reader's message in error, which is empty when
// the XML is well formed.
bool wellFormedXml(const QByteArray& bytes, QString* error)
{
    QXmlStreamReader reader(bytes);
    // atEnd() also turns true after a parse error, so the loop ends on broken input and hasError()
    // tells the two endings apart.
    while (!reader.atEnd())
        reader.readNext();
    *error = reader.errorString();
    return !reader.hasError();
}

// Gives the raw bytes the text has in the named encoding, for splicing into a page. The names used
// must be ones this Qt build can convert.
QByteArray inEncoding(const char* encoding, const QString& text)
{
    QStringEncoder encoder(encoding);
    // The encoder converts lazily; the conversion to QByteArray happens in this return, while the
    // local encoder still exists.
    return encoder.encode(text);
}

}

// Each test builds a page as bytes, opens it, edits it through the window and compares the whole
// saved file with bytes derived from the same input. A reformatted tag, a changed line end or a
// re-encoded letter therefore fails the comparison.
class tst_DrawWindowPageEdit : public TestSupport::FileWindowTest {
    Q_OBJECT
private:
    // The press at 30,30 falls inside the rectangle 10,10 to 60,50. The last point, 37,35, lies 7
    // right and 5 down of it, which is the distance moved() expects; the point between makes it a
    // drag in steps.
    static void dragFirstShape(WNDDrawWindow& window)
    {
        CanvasMouse(window.canvas()).pressDragRelease(QPoint(30, 30), { QPoint(33, 32), QPoint(37, 35) });
    }

    static void pressSave(WNDDrawWindow& window) { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); }

    // Opens the page over a 200 × 150 picture; nullptr when it did not open.
    WNDDrawWindow* openPage(const QByteArray& page)
    {
        // The picture is large enough for the shapes of all the rows: the circle at 150,100 with
        // radius 20 reaches 170,120, inside 200 × 150.
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        // The picture has to lie beside the page before the page is opened, since the imgs name it
        // as plain nav.png. If it cannot be saved, the page is not written either.
        if (!picture.save(path("nav.png")) || !writeFile(path("page.html"), page))
            return nullptr;
        return opened(path("page.html"));
    }

private Q_SLOTS:
    void aMovedShapeChangesOnlyItsCoordinates_data()
    {
        QTest::addColumn<QByteArray>("page");
        // The alt text as the canvas holds it after import. It is Unicode even when the page's
        // bytes are not, so a wrongly guessed encoding shows here before anything is saved.
        QTest::addColumn<QString>("firstAlt");
        QTest::addColumn<int>("shapes");

        // The three areas mix upper and lower case, spaces round the equals sign, three ways of
        // quoting and an attribute without a value. The quoted a>b must not end its tag early, and
        // attributes the editor has no use for, such as data-id, must come back unchanged.
        QTest::newRow("attributes, map id and class, a comment in the map")
            << QByteArray("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Shop</title></head>\n<body>\n"
                          "<map name=\"shop\" id=\"shop\" class=\"nav\">\n"
                          "  <!-- departments -->\n"
                          "  <area shape=\"rect\" coords=\"10,10,60,50\" href=\"books.html\" alt=\"Books\" "
                          "title=\"Books dept\" class=\"hot\" onclick=\"track('books')\" data-id=\"17\">\n"
                          "  <AREA SHAPE=circle COORDS = \"150, 100, 20\" HREF='toys.html' ALT='Toys' REL=next>\n"
                          "  <area shape=\"poly\" coords=\"100,10,150,10,120,40\" nohref alt=\"\" data-x='a>b'>\n"
                          "</map>\n"
                          "<img src=\"nav.png\" usemap=\"#shop\" width=\"200\" height=\"150\">\n</body></html>\n")
            << "Books" << 3;
        // The lines up to the DOCTYPE end in a bare line feed and those from the body on in CR LF,
        // so a save that unified line ends would fail. The expected alt keeps its entity: the
        // canvas holds A &amp; B as the page spells it.
        QTest::newRow("XHTML") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>X</title></head><body>\r\n"
            "<map name=\"m\" id=\"m\">\r\n"
            "\t<area shape=\"rect\" coords=\"10,10,60,50\" href=\"a.html?x=1&amp;y=2\" alt=\"A &amp; B\" />\r\n"
            "\t<area shape=\"circle\" coords=\"150,100,20\" href=\"b.html\" alt=\"B\"/>\r\n"
            "</map>\r\n<p><img src=\"nav.png\" usemap=\"#m\" alt=\"\" /></p>\r\n</body></html>\r\n")
                               << "A &amp; B" << 2;
        // Map tags stand in a script string, a style comment, an HTML comment and a textarea
        // before the real map, and the commented one even has the same name. The real map holds
        // one plain area and one inside a comment, and the row expects 2 shapes.
        QTest::newRow("a commented-out map and a scripted map before the real one") << QByteArray(
            "<html><head><script>var s = \"<map name='fake'><area coords='0,0,1,1'></map>\";\n"
            "document.write('<img src=\"x.png\" usemap=\"#m\">');</script>\n"
            "<style>/* <map name=\"css\"> */</style></head><body>\n"
            "<!-- the old map:\n<map name=\"m\"><area shape=\"rect\" coords=\"1,1,2,2\" href=\"old.html\">"
            "</map>\n-->\n"
            "<textarea><map name=\"typed\"></textarea>\n"
            "<map name=\"m\" title=\"a>b\">\n<area shape=\"rect\" coords=\"10,10,60,50\" href=\"new.html\" "
            "alt=\"New\">\n<!-- <area shape=\"rect\" coords=\"100,100,120,120\" alt=\"kept\"> -->\n"
            "</map>\n<img src=\"nav.png\" usemap=\"#m\">\n<p>The end.</p></body></html>")
                                                                                    << "New" << 2;
        // The meta element names the encoding, and the title and both alts are spliced in as
        // windows-1251 bytes. The title lies outside the map, so it checks that text the import
        // has no use for keeps its bytes too.
        QTest::newRow("windows-1251")
            << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
               "<title>"
                + inEncoding("windows-1251", QStringLiteral("\u041a\u0430\u0440\u0442\u0430"))
                + "</title></head><body>\n<map name=\"m\">\n<area shape=\"rect\" coords=\"10,10,60,50\" "
                  "href=\"a.html\" alt=\""
                + inEncoding("windows-1251", QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442"))
                + "\">\n<area shape=\"rect\" coords=\"100,10,150,50\" alt=\""
                + inEncoding("windows-1251", QStringLiteral("\u041c\u0438\u0440"))
                + "\">\n</map>\n<img src=\"nav.png\" usemap=\"#m\"></body></html>\n"
            << QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442") << 2;
        // Both characters of the second alt end in the byte 0x5C in Shift_JIS, which is the
        // backslash in ASCII. Code that treated the bytes as ASCII text could escape or split
        // them.
        QTest::newRow("Shift_JIS") << "<html><head><meta charset=\"Shift_JIS\"></head><body>\n<map name=\"m\">\n"
                                      "<area shape=\"rect\" coords=\"10,10,60,50\" href=\"a.html\" alt=\""
                + inEncoding("Shift_JIS", QStringLiteral("\u5730\u56f3\u30c6\u30b9\u30c8"))
                + "\">\n<area shape=\"rect\" coords=\"100,10,150,50\" alt=\""
                + inEncoding("Shift_JIS", QStringLiteral("\u8868\u30bd"))
                + "\">\n</map>\n<img src=\"nav.png\" usemap=\"#m\"></body></html>\n"
                                   << QStringLiteral("\u5730\u56f3\u30c6\u30b9\u30c8") << 2;
        // Neither mention of a charset declares one: the first is plain text, and the second meta
        // has name instead of http-equiv. Read as Latin-1, the bytes C3 A9 would become two
        // letters and the first alt would no longer match.
        QTest::newRow("UTF-8 with charset= in its text") << QByteArray(
            "<html><head><title>Caf\xc3\xa9</title></head><body>\n"
            "<p>Older pages said charset=latin1 in their meta element.</p>\n"
            "<meta name=\"x\" content=\"text/html; charset=iso-8859-1\">\n"
            "<map name=\"m\"><area shape=\"rect\" coords=\"10,10,60,50\" alt=\"Caf\xc3\xa9 \xe2\x82\xac\">"
            "<area shape=\"rect\" coords=\"100,10,150,50\" alt=\"\xc3\xbc\"></map>\n"
            "<img src=\"nav.png\" usemap=\"#m\"></body></html>")
                                                         << QStringLiteral("Caf\u00e9 \u20ac") << 2;
    }
    // Checks the import, then the edit on the canvas, then the saved bytes, so that a failure
    // shows which of the three steps went wrong.
    void aMovedShapeChangesOnlyItsCoordinates()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, firstAlt);
        QFETCH(int, shapes);
        WNDDrawWindow* window = openPage(page);
        QVERIFY(window);
        QCOMPARE(int(window->canvas()->shapes().size()), shapes);
        QCOMPARE(window->canvas()->GetShape(0)->outAlt, firstAlt);
        QVERIFY(window->canvas()->GetBackPicture());

        dragFirstShape(*window);
        QCOMPARE(window->canvas()->GetShape(0)->GetPointsForHTML(), QStringLiteral("17,15,67,55"));
        pressSave(*window);
        QVERIFY(!window->Modified());
        const QByteArray written = fileBytes(path("page.html"));
        QCOMPARE(written, moved(page));
        // Just the row that starts with an XML declaration is parsed as XML; the HTML rows have
        // unclosed tags and would fail.
        if (page.startsWith("<?xml")) {
            QString error;
            QVERIFY2(wellFormedXml(written, &error), qPrintable(error));
        }

        // And with an arrow key, a second save edits the page as it was written.
        window->canvas()->setFocus();
        // The dragged shape is still selected, so the arrow key moves it by one pixel: 17 and 67
        // become 18 and 68, and the y values stay.
        QTest::keyClick(window->canvas(), Qt::Key_Right);
        QCOMPARE(window->canvas()->GetShape(0)->GetPointsForHTML(), QStringLiteral("18,15,68,55"));
        pressSave(*window);
        // The expected bytes start from the first saved page, not the original. This fails if the
        // second save still used positions or text from before the first one.
        QCOMPARE(fileBytes(path("page.html")), QByteArray(moved(page)).replace(kMovedCoords, "coords=\"18,15,68,55\""));
    }

    // The page comes in four pieces, so the test can leave out second and insert added without
    // searching for the areas itself.
    void removedAndNewAreasFollowThePagesStyle_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("added");

        // The expected area starts with a line feed and a tab and has no line end of its own: it
        // goes in before the line feed that closes the first area's line.
        QTest::newRow("indented with tabs")
            << QByteArray("<html><body>\n<map name=\"m\">\n")
            << QByteArray("\t<area shape=\"rect\" coords=\"10,10,60,50\" href=\"a.html\" alt=\"A\">\n")
            << QByteArray("\t<area shape=\"rect\" coords=\"100,10,150,50\" href=\"b.html\" alt=\"B\">\n")
            << QByteArray("</map>\n<img src=\"nav.png\" usemap=\"#m\">\n</body></html>\n")
            << QByteArray("\n\t<area shape=\"rect\" nohref=\"nohref\" coords=\"20,80,90,120\" alt=\"\">");
        // The new area takes over the capitals and the missing quotes, but an empty alt has to be
        // quoted. It is set off by a space, as the two areas were, and the shape word stays in
        // lower case.
        QTest::newRow("capitals, unquoted, on one line")
            << QByteArray("<HTML><BODY><MAP NAME=m>")
            << QByteArray("<AREA SHAPE=RECT COORDS=\"10,10,60,50\" HREF=a.html> ")
            << QByteArray("<AREA SHAPE=RECT COORDS=100,10,150,50 HREF=b.html>")
            << QByteArray("</MAP><IMG SRC=nav.png USEMAP=#m></BODY></HTML>")
            << QByteArray(" <AREA SHAPE=rect NOHREF=nohref COORDS=20,80,90,120 ALT=\"\">");
        // The first area has its coords in double quotes and its other values in single ones; the
        // new area is expected to use single quotes throughout and to close with a slash, as XHTML
        // demands.
        QTest::newRow("XHTML with single quotes")
            << QByteArray("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                          "<html xmlns='http://www.w3.org/1999/xhtml'><head><title>t</title></head><body>\n"
                          "  <map name='m' id='m'>\n")
            << QByteArray("    <area shape='rect' coords=\"10,10,60,50\" href='a.html' alt='A'/>\n")
            << QByteArray("    <area shape='rect' coords='100,10,150,50' href='b.html' alt='B'/>\n")
            << QByteArray("  </map>\n<div><img src='nav.png' usemap='#m' alt=''/></div></body></html>\n")
            << QByteArray("\n    <area shape='rect' nohref='nohref' coords='20,80,90,120' alt=''/>");
    }
    void removedAndNewAreasFollowThePagesStyle()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, added);
        WNDDrawWindow* window = openPage(before + first + second + after);
        QVERIFY(window);
        QCOMPARE(int(window->canvas()->shapes().size()), 2);

        // The second rectangle is clicked and deleted, a new one is drawn.
        CanvasMouse(window->canvas()).click(QPoint(120, 30));
        // Makes sure the click at 120,30 hit the second rectangle, 100,10 to 150,50, before Delete
        // is pressed. Otherwise the wrong area might go.
        QCOMPARE(window->canvas()->GetSelectedShape(), window->canvas()->GetShape(1));
        window->canvas()->setFocus();
        QTest::keyClick(window->canvas(), Qt::Key_Delete);
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
        window->SelectTool(WNDDrawWindow::kRectangleTool);
        // The corners 20,80 and 90,120 become the coords 20,80,90,120 that all rows have in added.
        // The rectangle lies below the remaining one, so the two do not overlap.
        CanvasMouse(window->canvas()).pressDragRelease(QPoint(20, 80), { QPoint(50, 100), QPoint(90, 120) });
        QCOMPARE(int(window->canvas()->shapes().size()), 2);
        pressSave(*window);
        QVERIFY(!window->Modified());

        QByteArray expected = before + first + after;
        // The new area follows the last one, the removed one went with its line.
        const qsizetype firstEnd = before.size() + first.lastIndexOf('>') + 1;
        // Inserting after the last > of first, not at its end, leaves the line feed or space that
        // follows the tag behind the new area, before the map's closing tag.
        expected.insert(firstEnd, added);
        const QByteArray written = fileBytes(path("page.html"));
        QCOMPARE(written, expected);
        // This row has a DOCTYPE but no XML declaration, so it is recognised by the word XHTML in
        // it.
        if (before.contains("XHTML")) {
            QString error;
            QVERIFY2(wellFormedXml(written, &error), qPrintable(error));
        }
        WNDDrawWindow* reopened = opened(path("page.html"));
        QVERIFY(reopened);
        QCOMPARE(int(reopened->canvas()->shapes().size()), 2);
        // The new area comes second in the file, so it is expected at index 1 when the page is
        // read again.
        QCOMPARE(reopened->canvas()->GetShape(1)->GetPointsForHTML(), QStringLiteral("20,80,90,120"));
    }

    // A renamed map keeps its other attributes; an id that was its name follows it, as do the imgs.
    void aRenamedMapKeepsItsOtherAttributes()
    {
        // Here m occurs as name, id, usemap and as the target of a plain link, so the test can
        // tell which of them follow the new name.
        const QByteArray page = "<html><body><map class=\"nav\" name=\"m\" id=\"m\" data-v=\"1\">"
                                "<area shape=\"rect\" coords=\"10,10,60,50\"></map>"
                                "<img src=\"nav.png\" usemap=\"#m\"><a href=\"#m\">map</a></body></html>";
        WNDDrawWindow* window = openPage(page);
        QVERIFY(window);
        window->canvas()->SetName(QStringLiteral("Ground floor"));
        // The name is set directly on the canvas and not through a command of the window, so the
        // test marks the window as changed itself before it saves.
        window->setModified(true);
        pressSave(*window);
        // The link keeps its #m while usemap changes, and the space in the new name is written as
        // it is, without percent encoding.
        QCOMPARE(fileBytes(path("page.html")),
            QByteArray("<html><body><map class=\"nav\" name=\"Ground floor\" id=\"Ground floor\" data-v=\"1\">"
                       "<area shape=\"rect\" coords=\"10,10,60,50\"></map>"
                       "<img src=\"nav.png\" usemap=\"#Ground floor\"><a href=\"#m\">map</a></body></html>"));
    }
};

// The class with Q_OBJECT is defined in this cpp file, so its moc output has to be included after
// it.
PW_TEST_MAIN(tst_DrawWindowPageEdit)
#include "tst_DrawWindowPageEdit.moc"
