// The canvas's HTML forms of the map: the simple map markup and the effects map's style sheet, body lines
// and pictures, with their escaping, identifiers, zoom and picture order.
#include "canvas/DrawingCanvas.h"
#include "mapio/PageTemplate.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"
#include "support/WorkedExample.h"

#include <QRegularExpression>

namespace {

// The points go in through the shape's own HTML parser as one comma-separated list of x,y pairs: {
// 30, 5, 90, 25, 40, 60 } becomes "30,5,90,25,40,60", the corners (30, 5), (90, 25) and (40, 60).
std::shared_ptr<sPolygon> polygon(const QString& name, const QList<int32_t>& xy)
{
    auto shape = std::make_shared<sPolygon>();
    shape->Name = name;
    QStringList fields;
    for (int32_t v : xy)
        fields << QString::number(v);
    shape->SetPointsFromHTML(fields.join(QLatin1Char(',')));
    return shape;
}

// The style sheet's rule of one selector, the lines between "{" and "}".
QStringList rule(const QString& css, const QString& selector)
{
    // The selector has to equal a whole line, its opening brace included. That keeps "#shapes
    // a#zuno_s{" apart from "#shapes a#zuno_s:hover{".
    const QStringList lines = css.split(PageTemplate::kEndOfLine);
    const qsizetype at = lines.indexOf(selector);
    // A missing rule gives a list that names the selector, so the failed comparison says which
    // rule was absent instead of showing an empty list.
    if (at < 0)
        return { QStringLiteral("no rule ") + selector };
    const qsizetype end = lines.indexOf(QStringLiteral("}"), at);
    return lines.mid(at + 1, end - at - 1);
}

// The fixed start of every effects style sheet. %1 is the height and %2 the width, so callers pass
// the height first. The <image> here is the background's placeholder, which makes it the first one
// in the sheet.
const QString kHead = QStringLiteral("<style type=\"text/css\">\n"
                                     "#zuno_css_map {\n"
                                     "\tbackground-image: url(<image>);\n"
                                     "\theight: %1px;\n"
                                     "\twidth: %2px;\n"
                                     "\tposition:relative;\n"
                                     "}\n\n\n"
                                     "#zuno_css_map #shapes a {\n"
                                     "\tposition:absolute;\n"
                                     "\ttext-decoration:none;\n"
                                     "}\n\n\n"
                                     "#zuno_css_map #shapes a span {\n"
                                     "\tvisibility:hidden;\n"
                                     "}\n\n\n");

}

// The tests call outGetHTML for the simple map and outGetCSS for the effects map, then compare
// whole lines or whole rules. In outGetCSS the two list arguments are outputs: the pictures in the
// order of their placeholders, and the lines of the page body.
class tst_CanvasMarkup : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void simpleMapOfTheWorkedExample()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        TestSupport::fillWorkedExample(canvas);
        // The default area stands before the shape's area, and the picture line comes last. The
        // rectangle's coords are left, top, right, bottom, so 10,20,110,70 is an area 100 wide and
        // 50 high.
        QCOMPARE(canvas.outGetHTML().split(PageTemplate::kEndOfLine),
            QStringList(
                { QStringLiteral("<map name=\"nav\">"), QStringLiteral("<area shape=\"default\" href=\"home.html\">"),
                    QStringLiteral("\t<area shape=\"rect\" href=\"a.html\" coords=\"10,20,110,70\" alt=\"About\">"),
                    QStringLiteral("</map>"),
                    QStringLiteral(
                        "<img src=\"<image>\" alt=\"Navigation\" usemap=\"#nav\" width=\"400\" height=\"300\">") }));
    }

    void simpleMapWithoutShapesIsThreeLines_data()
    {
        QTest::addColumn<QString>("defaultLink");
        QTest::addColumn<int>("lines");
        QTest::newRow("no default link") << "" << 3;
        // Only an empty link leaves out the default area. A single blank is not trimmed away, so
        // it adds the fourth line.
        QTest::newRow("a blank is a link") << " " << 4;
    }
    void simpleMapWithoutShapesIsThreeLines()
    {
        QFETCH(QString, defaultLink);
        QFETCH(int, lines);
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(40, 30, Qt::white));
        canvas.SetName(QString());
        canvas.SetDefaultLink(defaultLink);
        const QString html = canvas.outGetHTML();
        QCOMPARE(html.split(PageTemplate::kEndOfLine).size(), lines);
        QVERIFY(html.startsWith(QStringLiteral("<map name=\"\">\n")));
        // An empty name is written as it is, giving name="" and usemap="#". The simple map puts no
        // substitute name in its place, unlike outGetCSS.
        QVERIFY(html.endsWith(QStringLiteral("usemap=\"#\" width=\"40\" height=\"30\">")));
    }

    void simpleMapKeepsDrawingOrderAndPictureSize()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(400, 300, Qt::white));
        canvas.SetName(QStringLiteral("m"));
        canvas.appendShape(TestSupport::namedBox(QStringLiteral("RECT"), QStringLiteral("back"), QRect(0, 0, 20, 20)));
        canvas.appendShape(
            TestSupport::namedBox(QStringLiteral("CIRC"), QStringLiteral("front"), QRect(40, 40, 20, 20)));
        // Zooming after the shapes are placed must not reach the markup: the coordinates and the
        // picture size below are still those of the unzoomed map.
        canvas.Zoom(2.0);
        const QStringList lines = canvas.outGetHTML().split(PageTemplate::kEndOfLine);
        // The five lines are the opening tag, two areas, the closing tag and the picture. No
        // default link is set, so there is no default area.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(1).startsWith(QStringLiteral("\t<area shape=\"rect\"")));
        // The right and bottom edges are left plus width and top plus height, so a 20 x 20 box at
        // the origin ends at 20. QRect::right() would give 19.
        QVERIFY(lines.at(1).contains(QStringLiteral("coords=\"0,0,20,20\"")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("\t<area shape=\"circle\"")));
        QVERIFY(lines.at(4).endsWith(QStringLiteral("width=\"400\" height=\"300\">")));
    }

    // The areas are written into one string that grows as it goes: long texts in many shapes must come out
    // as the shapes' own elements, line for line.
    void simpleMapOfManyLongAreas()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(40, 30, Qt::white));
        canvas.SetName(QStringLiteral("m"));
        QStringList expected { QStringLiteral("<map name=\"m\">") };
        for (int i = 0; i < 300; ++i) {
            auto shape = TestSupport::namedBox(QStringLiteral("RECT"), QString(), QRect(i, i, 10, 10));
            shape->outMyURL = QStringLiteral("p%1.html?a=1&b=\"2\"").arg(i);
            // The alternative text is i characters long, from none up to 299, so the areas differ
            // in length and the output string has to grow by uneven steps.
            shape->outAlt = QString(i, u'<');
            canvas.appendShape(shape);
            // The expected line comes from the shape itself, so this test checks how the areas are
            // joined and indented, not how one area is spelled.
            expected << u'\t' + shape->GetShapeHTML();
        }
        expected << QStringLiteral("</map>");
        QStringList lines = canvas.outGetHTML().split(PageTemplate::kEndOfLine);
        // The last line is the picture's, which is not compared here. What remains is the opening
        // tag, the 300 areas and the closing tag.
        lines.removeLast();
        QCOMPARE(lines, expected);
    }

    void simpleMapWithoutPictureLeavesTheSizeToTheFile()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.SetName(QStringLiteral("m"));
        // With no background picture there is no size to write, so the width and height attributes
        // are left out altogether and the browser takes the size from the image file.
        QCOMPARE(canvas.outGetHTML().split(PageTemplate::kEndOfLine).last(),
            QStringLiteral("<img src=\"<image>\" alt=\"\" usemap=\"#m\">"));
    }

    void simpleMapEncodesTheMapsTexts()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(4, 3, Qt::white));
        // The name holds the placeholder's own text on purpose. Unless it is encoded, it would
        // look like a second place for a picture.
        canvas.SetName(QStringLiteral("a\"b<image>"));
        canvas.setImageAlt(QStringLiteral("x > y & z"));
        // This link already holds one &amp; next to bare quotes. The quotes must be encoded while
        // the finished entity stays as it is and does not become &amp;amp;. The bare & in the
        // alternative text above does become &amp;.
        canvas.SetDefaultLink(QStringLiteral("q.html?a=1&amp;b=\"2\""));
        const QString html = canvas.outGetHTML();
        QVERIFY(html.contains(QStringLiteral("<map name=\"a&quot;b&lt;image&gt;\">")));
        QVERIFY(html.contains(QStringLiteral("href=\"q.html?a=1&amp;b=&quot;2&quot;\">")));
        QVERIFY(html.contains(QStringLiteral("alt=\"x &gt; y &amp; z\" usemap=\"#a&quot;b&lt;image&gt;\"")));
        QCOMPARE(html.count(PageTemplate::kImagePlaceholder), 1);
        // The one placeholder left has to be the picture's source, not something in the map's
        // name, which comes earlier in the text.
        QVERIFY(html.indexOf(PageTemplate::kImagePlaceholder) > html.indexOf(QStringLiteral("<img")));
    }

    void effectsMapWithoutShapes()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(400, 300, Qt::white));
        QList<std::shared_ptr<Picture>> pictures;
        QStringList lines;
        const QString css = canvas.outGetCSS(pictures, lines);
        // The height goes in before the width. With no shapes the closing tag follows the fixed
        // rules at once.
        QCOMPARE(css, kHead.arg(300).arg(400) + QStringLiteral("</style>"));
        QCOMPARE(lines,
            QStringList({ QStringLiteral("<div id=\"zuno_css_map\">"), QStringLiteral("\t<div id=\"shapes\">"),
                QStringLiteral("\t</div>"), QStringLiteral("</div>") }));
        QCOMPARE(pictures.size(), 1);
        // Shared pointers compare by address, so the list must hold the canvas's own picture
        // object and not a copy of it.
        QCOMPARE(pictures.at(0), canvas.GetBackPicture());
    }

    void effectsMapBoxesAreInPicturePixels()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        // Odd sizes reveal a block size that was taken through the zoom in whole pixels: 333
        // halved is 166, and doubled again only 332.
        canvas.setBackPicture(TestSupport::solidPicture(333, 201, Qt::white));
        canvas.SetName(QStringLiteral("m"));
        auto shape = TestSupport::namedBox(QStringLiteral("RECT"), QStringLiteral("R"), QRect(100, 40, 50, 30));
        canvas.appendShape(shape);
        // setZoom leaves the shape's numbers alone and only changes what they mean. At zoom 2 the
        // box (100, 40, 50, 30) is therefore written halved: left 50, top 20, width 25, height 15.
        canvas.setZoom(2.0); // the shape's values are content pixels at this zoom
        QList<std::shared_ptr<Picture>> pictures;
        QStringList lines;
        const QString css = canvas.outGetCSS(pictures, lines);
        QCOMPARE(rule(css, QStringLiteral("#shapes a#zuno_r{")),
            QStringList(
                { QStringLiteral("\ttop: 20px;"), QStringLiteral("\tleft: 50px;"), QStringLiteral("\twidth: 25px;"),
                    QStringLiteral("\theight: 15px;"), QStringLiteral("\tbackground-image: none;") }));
        // The block is the picture's own size at any zoom.
        QVERIFY(css.startsWith(kHead.arg(201).arg(333)));
    }

    void effectsMapWithoutPictureUsesTheCanvasSize()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.resize(400, 300);
        // The canvas size is in zoomed pixels too: at zoom 0.5 a 400 x 300 canvas stands for a map
        // of 400 / 0.5 = 800 by 300 / 0.5 = 600.
        canvas.setZoom(0.5);
        QList<std::shared_ptr<Picture>> pictures;
        QStringList lines;
        const QString css = canvas.outGetCSS(pictures, lines);
        QVERIFY(css.startsWith(kHead.arg(600).arg(800)));
        // The background keeps its entry even when there is no picture. The style sheet still
        // begins with the background's placeholder, so without the null entry every later picture
        // would move up to the wrong one.
        QCOMPARE(pictures, QList<std::shared_ptr<Picture>>({ nullptr }));
    }

    // The box column is in the order of the style sheet, top, left, width, height. QRect starts
    // with the left edge, so QRect(5, 6, 7, 8) is expected as 6, 5, 7, 8.
    void effectsMapBoxOfEveryKind_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        QTest::addColumn<QStringList>("box");
        QTest::newRow("oval") << std::shared_ptr<sItem>(
            TestSupport::namedBox(QStringLiteral("OVAL"), QStringLiteral("o"), QRect(5, 6, 7, 8)))
                              << QStringList({ "6", "5", "7", "8" });
        QTest::newRow("circle") << std::shared_ptr<sItem>(
            TestSupport::namedBox(QStringLiteral("CIRC"), QStringLiteral("c"), QRect(10, 10, 40, 40)))
                                << QStringList({ "10", "10", "40", "40" });
        // A polygon's box spans its corners: x runs from 30 to 90 and y from 5 to 60, which gives
        // top 5, left 30, width 60 and height 55.
        QTest::newRow("polygon") << std::shared_ptr<sItem>(polygon(QStringLiteral("p"), { 30, 5, 90, 25, 40, 60 }))
                                 << QStringList({ "5", "30", "60", "55" });
        // A shape without edges still gets a rule, with zeros in all four places.
        QTest::newRow("line has no edges")
            << TestSupport::newShape(QStringLiteral("LINE")) << QStringList({ "0", "0", "0", "0" });
    }
    void effectsMapBoxOfEveryKind()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        QFETCH(QStringList, box);
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(100, 100, Qt::white));
        canvas.appendShape(shape);
        QList<std::shared_ptr<Picture>> pictures;
        QStringList lines;
        const QString css = canvas.outGetCSS(pictures, lines);
        const QString id = EffectsMapIdsForTest(shape->Name);
        // The first four lines of the normal rule are the box. What follows them depends on the
        // shape's state settings, which effectsStates checks.
        QCOMPARE(rule(css, QStringLiteral("#shapes a#") + id + QLatin1Char('{')).mid(0, 4),
            QStringList({ QStringLiteral("\ttop: ") + box.at(0) + QStringLiteral("px;"),
                QStringLiteral("\tleft: ") + box.at(1) + QStringLiteral("px;"),
                QStringLiteral("\twidth: ") + box.at(2) + QStringLiteral("px;"),
                QStringLiteral("\theight: ") + box.at(3) + QStringLiteral("px;") }));
    }

    // One row for each way the normal, hover and pressed rules are chosen. The normal column lists
    // only what follows the four box lines, since the hover and pressed rules have no box lines of
    // their own.
    void effectsStates_data()
    {
        QTest::addColumn<bool>("useImages");
        QTest::addColumn<QString>("pictures"); // which of normal, over, down have a picture: "nod"
        QTest::addColumn<QString>("highlights"); // which states have their highlight flag
        QTest::addColumn<QStringList>("normal");
        QTest::addColumn<QStringList>("over");
        QTest::addColumn<QStringList>("down");
        QTest::addColumn<int>("picturesAdded");
        const QString image = QStringLiteral("\tbackground-image: url('<image>');");
        const QString repeat = QStringLiteral("\tbackground-repeat: no-repeat;");
        const QString none = QStringLiteral("\tbackground-image: none;");
        // The pressed rule has the picture but no background-repeat line, unlike the normal and
        // hover rules.
        QTest::newRow("three pictures")
            << true << "nod"
            << "" << QStringList({ image, repeat }) << QStringList({ image, repeat }) << QStringList({ image }) << 3;
        // All three highlight flags are set, yet no border is expected: while pictures are in use
        // the highlights do not count, even for the hover state that has no picture.
        QTest::newRow("no hover picture")
            << true << "nd"
            << "nod" << QStringList({ image, repeat }) << QStringList({ none }) << QStringList({ image }) << 2;
        // Choosing pictures without having any does not fall back to the highlights. Each state
        // gets background-image: none and nothing joins the picture list.
        QTest::newRow("pictures without any")
            << true << ""
            << "nod" << QStringList({ none }) << QStringList({ none }) << QStringList({ none }) << 0;
        // The reverse case: the shape has all three pictures, but they are not in use, so none is
        // written or listed. The normal and pressed states get their borders, and hover, with its
        // flag off, gets none.
        QTest::newRow("highlights")
            << false << "nod"
            << "nd" << QStringList({ QStringLiteral("\tborder: 1px solid #102030;"), none }) << QStringList({ none })
            << QStringList({ QStringLiteral("\tborder: 1px solid #0A0B0C;"), none }) << 0;
        QTest::newRow("nothing") << false << ""
                                 << "" << QStringList({ none }) << QStringList({ none }) << QStringList({ none }) << 0;
    }
    void effectsStates()
    {
        QFETCH(bool, useImages);
        QFETCH(QString, pictures);
        QFETCH(QString, highlights);
        QFETCH(QStringList, normal);
        QFETCH(QStringList, over);
        QFETCH(QStringList, down);
        QFETCH(int, picturesAdded);
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(100, 100, Qt::white));
        auto shape = TestSupport::namedBox(QStringLiteral("RECT"), QStringLiteral("S"), QRect(1, 2, 3, 4));
        shape->outUseImages = useImages;
        const auto normalPicture = TestSupport::solidPicture(1, 1, Qt::red);
        const auto overPicture = TestSupport::solidPicture(2, 2, Qt::green);
        const auto downPicture = TestSupport::solidPicture(3, 3, Qt::blue);
        // A state missing from the letters gets a null picture.
        shape->SetPictures(pictures.contains(u'n') ? normalPicture : nullptr,
            pictures.contains(u'o') ? overPicture : nullptr, pictures.contains(u'd') ? downPicture : nullptr);
        shape->useNormalHighlight = highlights.contains(u'n');
        shape->useOverHighlight = highlights.contains(u'o');
        shape->useDownHighlight = highlights.contains(u'd');
        shape->outHighlightColorNormal = QColor(0x10, 0x20, 0x30);
        // White appears in none of the expected rules, so a hover border written by mistake fails
        // the comparison.
        shape->outHighlightColorOver = QColor(0xFF, 0xFF, 0xFF);
        shape->outHighlightColorDown = QColor(0x0A, 0x0B, 0x0C);
        canvas.appendShape(shape);
        QList<std::shared_ptr<Picture>> list;
        QStringList lines;
        const QString css = canvas.outGetCSS(list, lines);
        // The name "S" becomes the identifier zuno_s. Skipping four lines drops top, left, width
        // and height.
        QCOMPARE(rule(css, QStringLiteral("#shapes a#zuno_s{")).mid(4), normal);
        QCOMPARE(rule(css, QStringLiteral("#shapes a#zuno_s:hover{")), over);
        QCOMPARE(rule(css, QStringLiteral("#shapes a#zuno_s:active{")), down);
        // The extra one is the background picture, which is listed in every row.
        QCOMPARE(list.size(), 1 + picturesAdded);
        // Each placeholder needs exactly one picture, since the two are matched by position.
        QCOMPARE(css.count(PageTemplate::kImagePlaceholder), list.size());
        // The pictures follow the placeholders: normal, hover, pressed.
        QList<std::shared_ptr<Picture>> expected { canvas.GetBackPicture() };
        if (useImages) {
            // The order is fixed, and a state without a picture is skipped without leaving a gap:
            // "nd" gives the background, the normal picture and the pressed picture.
            for (const auto& [key, picture] : { std::pair { u'n', normalPicture }, std::pair { u'o', overPicture },
                     std::pair { u'd', downPicture } }) {
                if (pictures.contains(key))
                    expected.append(picture);
            }
        }
        QCOMPARE(list, expected);
    }

    void effectsMapLinksAndIdentifiers()
    {
        DrawingCanvas canvas;
        canvas.ensurePolished(); // opened, as in its window, before the test sets its map
        canvas.setBackPicture(TestSupport::solidPicture(100, 100, Qt::white));
        // The empty name makes outGetCSS choose one for the canvas, which is checked after the
        // call.
        canvas.SetName(QString());
        auto first = TestSupport::namedBox(QStringLiteral("RECT"), QStringLiteral("Home"), QRect(0, 0, 10, 10));
        first->outMyURL = QStringLiteral("a.html?x=\"1\"&y=2");
        first->outAlt = QStringLiteral("<b>Home</b>");
        first->outOpenInNewWindow = true;
        // "Home" and "home!" come to the same identifier once the capital is lowered and the "!"
        // dropped, so the later shape in drawing order gets the suffix _2.
        auto second = TestSupport::namedBox(QStringLiteral("RECT"), QStringLiteral("home!"), QRect(20, 0, 10, 10));
        auto third
            = TestSupport::namedBox(QStringLiteral("RECT"), QStringLiteral("\u65e5\u672c"), QRect(40, 0, 10, 10));
        for (const auto& shape : { first, second, third })
            canvas.appendShape(shape);
        QList<std::shared_ptr<Picture>> pictures;
        QStringList lines;
        const QString css = canvas.outGetCSS(pictures, lines);
        // Writing the effects map is not free of side effects: an unnamed canvas keeps the default
        // name afterwards.
        QCOMPARE(canvas.GetName(), QStringLiteral("zuno_css_image_map"));
        // The first two lines are the opening div tags, so the links start at index 2. Only the
        // shape set to open in a new window has a target attribute, and a shape without a link
        // still gets an empty href.
        QCOMPARE(lines.mid(2, 3),
            QStringList(
                { QStringLiteral("\t\t<a href=\"a.html?x=&quot;1&quot;&amp;y=2\" id=\"zuno_home\" target=\"_blank\">"
                                 "<span>&lt;b&gt;Home&lt;/b&gt;</span></a>"),
                    QStringLiteral("\t\t<a href=\"\" id=\"zuno_home_2\"><span></span></a>"),
                    QStringLiteral("\t\t<a href=\"\" id=\"zuno_\u65e5\u672c\"><span></span></a>") }));
        // The body keeps the Japanese letters as they are, while the selectors escape them: U+65E5
        // becomes \0065e5. CSS ends an escape after six hex digits, so the padding keeps a
        // following letter from being read as part of it.
        for (const QString& selector :
            { QStringLiteral("#shapes a#zuno_home{"), QStringLiteral("#shapes a#zuno_home_2{"),
                QStringLiteral("#shapes a#zuno_\\0065e5\\00672c{"), QStringLiteral("#shapes a#zuno_home_2:active{") })
            QVERIFY2(css.contains(selector + PageTemplate::kEndOfLine), qPrintable(selector));
        // Every rule is followed by exactly two empty lines, and the text ends with the closing tag.
        QVERIFY(!css.contains(QStringLiteral("}\n\n\n\n")));
        // Three fixed rules come from the head, and each of the three shapes adds a normal, a
        // hover and a pressed rule, 12 in all.
        QCOMPARE(css.count(QStringLiteral("}\n\n\n")), 3 + 3 * 3);
        QVERIFY(css.endsWith(QStringLiteral("}\n\n\n</style>")));
        // None of these shapes uses pictures, so the background's placeholder is the only one.
        QCOMPARE(css.count(PageTemplate::kImagePlaceholder), 1);
        // A named map keeps its name.
        canvas.SetName(QStringLiteral("kept"));
        canvas.outGetCSS(pictures, lines);
        QCOMPARE(canvas.GetName(), QStringLiteral("kept"));
    }

private:
    // Covers only the prefix and the lower case. It fits names that have no characters to drop and
    // no twin on the canvas, because it neither removes, escapes nor numbers anything.
    static QString EffectsMapIdsForTest(const QString& name) { return QStringLiteral("zuno_") + name.toLower(); }
};

PW_TEST_MAIN(tst_CanvasMarkup)
#include "tst_CanvasMarkup.moc"
