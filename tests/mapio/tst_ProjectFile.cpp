// The project file read back: a saved map reopens equal, at zoom 1, with nothing recorded; the reader's
// tolerance of hand-edited and older files; its errors; and single shape elements read as loads, pastes
// and detached copies.
#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"
#include "shapes/StoredPicture.h"
#include "support/CanvasFixture.h"
#include "support/CanvasTestWindow.h"
#include "support/Dom.h"
#include "support/Fakes.h"
#include "support/Pixels.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"
#include "undo/UndoableAction.h"

namespace {

// Pictures stored in the project file come back through JPEG.
constexpr int kStoredTolerance = 12;

// Kind, name, link and stored points of each shape, then the map's name and whether it has a picture and mask.
QString summary(const DrawingCanvas& canvas)
{
    QStringList parts;
    // An empty link leaves two spaces in a row, as in "CIRC Ring  1,2,30,30". The four values go
    // in with one arg call, so a percent sign in a name is not taken for a placeholder.
    for (const auto& shape : canvas.shapes())
        parts << QStringLiteral("%1 %2 %3 %4")
                     .arg(shape->ShapeType(), shape->Name, shape->outMyURL, shape->GetPointsForXML());
    parts << QStringLiteral("name=%1").arg(canvas.GetName());
    // The mask digit depends on the picture, so a canvas without one gives 0/0 and the null
    // pointer is not followed.
    parts << QStringLiteral("picture=%1/%2")
                 .arg(canvas.GetBackPicture() ? 1 : 0)
                 .arg(canvas.GetBackPicture() && canvas.GetBackPicture()->hasMask() ? 1 : 0);
    return parts.join(QStringLiteral("; "));
}

// Gives a picture in the text form the project file holds, for tests that write picture or mask
// elements by hand.
QString pictureText(int width, int height)
{
    return StoredPicture::toText(*TestSupport::solidPicture(width, height, Qt::darkCyan));
}

// Returns an empty string when no message was shown, so a comparison fails normally instead of
// calling last() on an empty list.
QString messageShown()
{
    const auto& messages = TestSupport::dialogs().messages;
    return messages.isEmpty() ? QString() : messages.last().message;
}

}

// Tests that write a map and load it again read it into a second CanvasTestWindow, so a value that
// matches must have come through the text and cannot be left over from the canvas that wrote it.
// The other tests mostly feed hand-written XML to the fixture's canvas or to a fresh window.
class tst_ProjectFile : public TestSupport::CanvasTest {
    Q_OBJECT

private Q_SLOTS:
    void mapSavesAndReopensEqual()
    {
        CanvasTestWindow source;
        DrawingCanvas& saved = *source.DrawingCanvas1;
        QVERIFY(source.showAndWait());
        // The left half is filled and the right half clear, which the pixel checks after reopening
        // rely on.
        saved.SetBackDrop(TestSupport::halfTransparent(60, 40, QColor(200, 30, 30)));
        saved.SetName("Ground floor");
        saved.SetDefaultLink("home.html");
        saved.setImageAlt("A plan");
        saved.SetDefaultDirectory("/srv/site é");
        saved.setImageMapType(1);

        const auto rect = saved.CreateNewShape("RECT", 5, 6, true, false);
        TestSupport::setBounds(*rect, QRect(5, 6, 70, 30));
        // The angle brackets and ampersand here, and the ampersand in the link, are markup
        // characters and come back unchanged only if they are escaped on writing.
        rect->Name = "Hall <&>";
        rect->outMyURL = "hall.html?a=1&b=2";
        rect->outAlt = "The hall";
        rect->outTitle = "Hall";
        rect->outOpenInNewWindow = true;
        rect->outUseImages = true;
        // Normal, over and down get different colours and opacities, so values swapped between two
        // states would show up in the comparison.
        rect->outHighlightColorNormal = QColor(0x12, 0x34, 0x56);
        rect->outHighlightColorOver = QColor(0xAB, 0xCD, 0xEF);
        rect->outHighlightColorDown = QColor(1, 2, 3);
        rect->outHighlightTransparentNormal = 10;
        rect->outHighlightTransparentOver = 20;
        rect->outHighlightTransparentDown = 30;
        rect->useNormalHighlight = true;
        rect->useDownHighlight = true;
        rect->pMouseOver = TestSupport::halfTransparent(16, 8, QColor(0, 0, 250));
        // An RGB32 image has no alpha channel, so this picture must be written without a mask
        // element, unlike the half-transparent one above.
        QImage opaque(8, 8, QImage::Format_RGB32);
        opaque.fill(Qt::green);
        rect->pMouseDown = Picture::fromImage(opaque);
        const auto circle = saved.CreateNewShape("CIRC", 0, 0, false, false);
        TestSupport::setBounds(*circle, QRect(100, 10, 24, 24));
        // Appended last, the polygon has index 2, and the checks on the closed state, the
        // selection and the final event all look for it there.
        const auto polygon = TestSupport::newPolygon({ 10, 10, 40, 12, 25, 35 });
        polygon->Name = "Stairs";
        polygon->Closed = true;
        saved.appendShape(polygon);
        const QString text = saved.ProjectFileText("2.1");

        const QDomDocument document = Xml::load(text);
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("root"));
        QCOMPARE(document.documentElement().attribute("version"), QStringLiteral("2.1"));
        const QDomElement map = document.documentElement().firstChildElement();
        // The order matters to the reader: a mask that comes before its picture is dropped, as a
        // row of readerTolerance shows, so backgroundimage has to be written ahead of
        // backgroundimageMask.
        QCOMPARE(TestSupport::childNames(map),
            QStringList({ "shape", "shape", "shape", "backgroundimage", "backgroundimageMask", "websitedirectory",
                "defaulturl", "imagealt", "gMapName", "maptype" }));
        // Type has to be the first child, because the reader passes over a shape that starts with
        // another element. The list also shows that pMouseNormal, which was not set, gets no
        // element, and that pMouseDown gets no mask.
        QCOMPARE(TestSupport::childNames(map.firstChildElement()),
            QStringList({ "Type", "Name", "id", "outAlt", "outMyURL", "outTitle", "outUseImages", "Points",
                "outHighlightColorDown", "outHighlightColorOver", "outHighlightColorNormal", "outOpenInNewWindow",
                "outHighlightTransparentDown", "outHighlightTransparentOver", "outHighlightTransparentNormal",
                "useNormalHighlight", "useOverHighlight", "useDownHighlight", "pMouseDown", "pMouseOver",
                "pMouseOverMask" }));

        CanvasTestWindow reopened;
        DrawingCanvas& loaded = *reopened.DrawingCanvas1;
        // Starting from zoom 3 proves that loading resets the zoom; a fresh canvas could be at 1
        // anyway.
        loaded.Zoom(3.0);
        QVERIFY(loaded.LoadProjectFileText(text));

        QCOMPARE(loaded.zoom(), 1.0);
        QCOMPARE(loaded.shapes().size(), size_t(3));
        // Comparing by index also checks that the shapes keep their order.
        for (size_t i = 0; i < 3; ++i) {
            const auto& a = saved.shapes()[i];
            const auto& b = loaded.shapes()[i];
            QCOMPARE(b->ShapeType(), a->ShapeType());
            QCOMPARE(b->Name, a->Name);
            QCOMPARE(b->GetUniqueId(), a->GetUniqueId());
            QCOMPARE(b->outAlt, a->outAlt);
            QCOMPARE(b->outMyURL, a->outMyURL);
            QCOMPARE(b->outTitle, a->outTitle);
            QCOMPARE(b->outUseImages, a->outUseImages);
            QCOMPARE(b->outOpenInNewWindow, a->outOpenInNewWindow);
            QCOMPARE(b->GetPointsForXML(), a->GetPointsForXML());
            QCOMPARE(b->outHighlightColorNormal, a->outHighlightColorNormal);
            QCOMPARE(b->outHighlightColorOver, a->outHighlightColorOver);
            QCOMPARE(b->outHighlightColorDown, a->outHighlightColorDown);
            QCOMPARE(b->outHighlightTransparentNormal, a->outHighlightTransparentNormal);
            QCOMPARE(b->outHighlightTransparentOver, a->outHighlightTransparentOver);
            QCOMPARE(b->outHighlightTransparentDown, a->outHighlightTransparentDown);
            QCOMPARE(b->useNormalHighlight, a->useNormalHighlight);
            QCOMPARE(b->useOverHighlight, a->useOverHighlight);
            QCOMPARE(b->useDownHighlight, a->useDownHighlight);
            // Here it only matters whether a picture is present. Pixels are compared further down,
            // with a tolerance, because JPEG does not give them back exactly.
            QCOMPARE(bool(b->pMouseDown), bool(a->pMouseDown));
            QCOMPARE(bool(b->pMouseOver), bool(a->pMouseOver));
            QCOMPARE(bool(b->pMouseNormal), bool(a->pMouseNormal));
        }
        QVERIFY(loaded.shapes()[2]->isClosed());

        // Pictures within JPEG tolerance; transparency comes back through the mask.
        const QImage back = loaded.GetBackPicture()->toImage();
        QCOMPARE(back.size(), QSize(60, 40));
        QVERIFY(TestSupport::near(back.pixel(5, 5), QColor(200, 30, 30), kStoredTolerance));
        QCOMPARE(qAlpha(back.pixel(5, 5)), 255);
        // The clear half need only be nearly clear, below 16 out of 255, while the filled half
        // must be fully opaque.
        QVERIFY(qAlpha(back.pixel(55, 5)) < 16);
        const QImage over = loaded.shapes()[0]->pMouseOver->toImage();
        QVERIFY(TestSupport::near(over.pixel(1, 1), QColor(0, 0, 250), kStoredTolerance));
        QVERIFY(qAlpha(over.pixel(14, 1)) < 16);
        QVERIFY(!loaded.shapes()[0]->pMouseDown->hasMask());

        QCOMPARE(loaded.GetName(), QStringLiteral("Ground floor"));
        QCOMPARE(loaded.GetDefaultLink(), QStringLiteral("home.html"));
        QCOMPARE(loaded.imageAlt(), QStringLiteral("A plan"));
        QCOMPARE(loaded.GetWebSiteDirectory(), QStringLiteral("/srv/site é"));
        QCOMPARE(loaded.imageMapType(), 1);

        // The last shape read is selected; nothing was recorded, so the document is as opened.
        QCOMPARE(loaded.GetSelectedShape(), loaded.shapes()[2]);
        // Loading must not leave undo recording suppressed behind it; loadFailure checks the same
        // for loads that stop early.
        QVERIFY(!loaded.undoSuppressed());
        QVERIFY(reopened.modifications.empty());
        QVERIFY(!reopened.undoStack.HasUndo());
        QVERIFY(!reopened.undoStack.HasChanged());
        QCOMPARE(reopened.events.filter("ShapeAdded").size(), 3);
        // The event carries the name and the index. Only the last one is compared, so selection
        // changes during the load are left open.
        QCOMPARE(reopened.events.filter("SelectionChanged").last(), QStringLiteral("SelectionChanged(Stairs,2)"));
    }

    void geometryIsZoomInvariant()
    {
        CanvasTestWindow source;
        DrawingCanvas& saved = *source.DrawingCanvas1;
        // The four numbers are left, top, width and height, as the rectangle rebuilt from the
        // edges below confirms.
        saved.NewShapeFromXML("<shape><Type>RECT</Type><Points>15,20,100,50</Points></shape>", false);
        const auto shape = saved.shapes().at(0);
        QCOMPARE(QRect(shape->LeftEdge(), shape->TopEdge(), shape->RightEdge() - shape->LeftEdge(),
                     shape->BottomEdge() - shape->TopEdge()),
            QRect(15, 20, 100, 50));
        saved.Zoom(2.0);
        // Edges follow the zoom while the stored points do not: at zoom 2 the left edge is 15 * 2
        // = 30, and the file must still say 15.
        QCOMPARE(shape->LeftEdge(), 30);
        const QString text = saved.ProjectFileText("1");
        QVERIFY(text.contains("<Points>15,20,100,50</Points>"));

        CanvasTestWindow reopened;
        QVERIFY(reopened.DrawingCanvas1->LoadProjectFileText(text));
        QCOMPARE(reopened.DrawingCanvas1->zoom(), 1.0);
        QCOMPARE(reopened.DrawingCanvas1->shapes().at(0)->GetPointsForXML(), QStringLiteral("15,20,100,50"));
        // At zoom 1 the edge and the stored number are the same again.
        QCOMPARE(reopened.DrawingCanvas1->shapes().at(0)->LeftEdge(), 15);
    }

    // Each row pairs a file with the text summary() gives for the loaded canvas. Rows without a
    // usable gMapName expect the default name zuno_image_map.
    void readerTolerance_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        const QString picture = pictureText(6, 4);
        // Element names match in any letter case, and the kind itself is brought to upper case,
        // from circ to CIRC.
        QTest::newRow("names in other letter case")
            << "<ROOT><SHAPES><SHAPE><TYPE>circ</TYPE><NAME>Ring</NAME><POINTS>1,2,30,30</POINTS></SHAPE>"
               "<GMAPNAME>m</GMAPNAME><BackgroundImage>"
                + picture + "</BackgroundImage></SHAPES></ROOT>"
            << "CIRC Ring  1,2,30,30; name=m; picture=1/0";
        // The writer spells this element outMyURL; the reader must take this spelling as well.
        QTest::newRow("outMyUrl") << "<root><shapes><shape><Type>RECT</Type><Name>a</Name><outMyUrl>x.html</outMyUrl>"
                                     "<Points>1,2,3,4</Points></shape></shapes></root>"
                                  << "RECT a x.html 1,2,3,4; name=zuno_image_map; picture=0/0";
        QTest::newRow("empty Type is a rectangle")
            << "<root><shapes><shape><Type/><Name>b</Name><Points>1,2,3,4</Points></shape></shapes></root>"
            << "RECT b  1,2,3,4; name=zuno_image_map; picture=0/0";
        QTest::newRow("unknown elements ignored")
            << "<root><shapes><colour>red</colour><shape><Type>RECT</Type><Name>c</Name><Shade>1</Shade>"
               "<Points>1,2,3,4</Points></shape><gMapName>n</gMapName></shapes></root>"
            << "RECT c  1,2,3,4; name=n; picture=0/0";
        QTest::newRow("repeated setting, the later wins")
            << "<root><shapes><gMapName>first</gMapName><gMapName>second</gMapName></shapes></root>"
            << "name=second; picture=0/0";
        // The mask has no picture to go with when it is read, so it is dropped without an error
        // and the result is 1/0 rather than 1/1.
        QTest::newRow("mask before its picture") << "<root><shapes><backgroundimageMask>" + picture
                + "</backgroundimageMask><backgroundimage>" + picture + "</backgroundimage></shapes></root>"
                                                 << "name=zuno_image_map; picture=1/0";
        // The line breaks and blanks between elements are text nodes in the source and must not be
        // taken for the map, a shape or a shape's first child.
        QTest::newRow("indented file")
            << "<?xml version=\"1.0\"?>\n<root version=\"1\">\n  <shapes>\n    <shape>\n      <Type>POLY</Type>\n"
               "      <Name>p</Name>\n      <Points>1,1,9,1,5,9</Points>\n    </shape>\n"
               "    <gMapName>indented</gMapName>\n  </shapes>\n</root>\n"
            << "POLY p  1,1,9,1,5,9; name=indented; picture=0/0";
        // Comments and processing instructions may stand before the map, so the reader has to look
        // for the first child that is an element.
        QTest::newRow("starting with a comment")
            << "<!-- saved by hand --><root><!-- the map --><?note x?><shapes><gMapName>c</gMapName></shapes></root>"
            << "name=c; picture=0/0";
        // The first shape does have a Type, but only as its second child, which is not enough.
        // Loading goes on to the valid shape after the two skipped ones.
        QTest::newRow("shape without a kind element first, or empty, is skipped")
            << "<root><shapes><shape><Name>x</Name><Type>RECT</Type></shape><shape/>"
               "<shape><Type>RECT</Type><Name>d</Name><Points>1,2,3,4</Points></shape></shapes></root>"
            << "RECT d  1,2,3,4; name=zuno_image_map; picture=0/0";
        // An empty gMapName must not blank the name. For the other four settings the row shows
        // only that an empty element does no harm to the load.
        QTest::newRow("empty settings keep the defaults")
            << "<root><shapes><websitedirectory/><defaulturl/><imagealt/><gMapName/><maptype/></shapes></root>"
            << "name=zuno_image_map; picture=0/0";
    }

    void readerTolerance()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        CanvasTestWindow window;
        QVERIFY(window.showAndWait());
        QVERIFY(window.DrawingCanvas1->LoadProjectFileText(file));
        QCOMPARE(summary(*window.DrawingCanvas1), expected);
        // Tolerated input is accepted silently: the load succeeds and the user sees no message.
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void repeatedOpacitySetsAgainAndIsWrittenOnce()
    {
        canvas().NewShapeFromXML(
            "<shape><Type>RECT</Type><outHighlightTransparentNormal>5</outHighlightTransparentNormal>"
            "<outHighlightTransparentNormal>7</outHighlightTransparentNormal></shape>",
            false);
        // The second value replaces the first, so 7 remains, and the writer works from the shape's
        // field rather than from the elements that were read.
        QCOMPARE(canvas().shapes().at(0)->outHighlightTransparentNormal, 7);
        QCOMPARE(Xml::toText(Xml::load(canvas().ProjectFileText("1"))).count("<outHighlightTransparentNormal>"), 1);
    }

    void loadBeforeTheCanvasOpenedKeepsTheStoredName()
    {
        CanvasTestWindow window;
        // Loading comes before the window is shown on purpose: opening the canvas afterwards must
        // not put a default name over the stored one. The selection colour must still be blue
        // after opening.
        QVERIFY(
            window.DrawingCanvas1->LoadProjectFileText("<root><shapes><gMapName>stored</gMapName></shapes></root>"));
        QVERIFY(window.showAndWait());
        QCOMPARE(window.DrawingCanvas1->GetName(), QStringLiteral("stored"));
        QCOMPARE(window.DrawingCanvas1->selectionColor(), QColor(0, 0, 255));
    }

    void duplicateIdsInAFileAreMadeUnique()
    {
        QVERIFY(canvas().LoadProjectFileText("<root><shapes><shape><Type>RECT</Type><id>5</id></shape>"
                                             "<shape><Type>RECT</Type><id>5</id></shape></shapes></root>"));
        // The first shape to use an id keeps it and the later one gets another. Which one it gets
        // is left open, so the test asks only that it is not 5.
        QCOMPARE(canvas().shapes().at(0)->GetUniqueId(), 5);
        QVERIFY(canvas().shapes().at(1)->GetUniqueId() != 5);
    }

    void charactersXmlCannotCarryAreDroppedOnWrite()
    {
        const auto shape = canvas().CreateNewShape("RECT", 1, 1, true, false);
        // XML 1.0 allows the tab but not U+0007, nor the U+0001 and U+0002 used below. One of them
        // left in the text, even in the version attribute, would keep the file from parsing.
        shape->Name = QStringLiteral("Bell\x07 and tab\t");
        canvas().SetName(QStringLiteral("map\x01"));
        const QString text = canvas().ProjectFileText(QStringLiteral("v\x02"));

        CanvasTestWindow reopened;
        QVERIFY(reopened.DrawingCanvas1->LoadProjectFileText(text));
        QCOMPARE(reopened.DrawingCanvas1->shapes().at(0)->Name, QStringLiteral("Bell and tab\t"));
        QCOMPARE(reopened.DrawingCanvas1->GetName(), QStringLiteral("map"));
    }

    // The file is written as text straight from the shapes; the DOM form of the same map must give the
    // same bytes, markup characters, line ends, pictures and masks included.
    void fileTextEqualsTheDomFormOfTheMap()
    {
        // Builds the expected text the slower way. AsXMLElement returns an element that belongs to
        // another document, so a deep import is needed before it can be appended.
        const auto domText = [](const DrawingCanvas& map, const QString& version) {
            QDomDocument document = Xml::newDocument();
            QDomElement root = document.createElement("root");
            root.setAttribute("version", version);
            document.appendChild(root);
            root.appendChild(document.importNode(map.AsXMLElement(), true));
            return Xml::toText(document);
        };
        // The canvas is compared once while it is still empty, before shapes, pictures and
        // settings are added.
        QCOMPARE(canvas().ProjectFileText("1"), domText(canvas(), "1"));

        canvas().SetBackDrop(TestSupport::halfTransparent(30, 20, QColor(20, 120, 220)));
        canvas().SetName("Plan & \"annex\" <b>");
        // The sequence ]]> may not stand unescaped in XML text, so both writers must treat the
        // closing bracket alike.
        canvas().SetDefaultLink("index.html?x=1&y=]]>");
        canvas().setImageAlt("line one\r\nline two\ttab");
        canvas().SetDefaultDirectory("/srv/caf\u00e9");
        const auto rect = canvas().CreateNewShape("RECT", 5, 6, true, false);
        TestSupport::setBounds(*rect, QRect(5, 6, 70, 30));
        // Mixes both kinds of quotes, a Latin-1 letter, a surrogate pair and a control character
        // that is dropped on writing, so the two writers must agree on escaping and on filtering.
        rect->Name = QString::fromUtf16(u"Hall <&> \"quoted\" 'single' ]]> \u00e9\U0001F600\x0001");
        rect->outTitle = "cr\rlf\n";
        rect->pMouseOver = TestSupport::halfTransparent(16, 8, QColor(0, 0, 250));
        rect->pMouseNormal = TestSupport::solidPicture(8, 8, Qt::green);
        const auto circle = canvas().CreateNewShape("CIRC", 0, 0, false, false);
        TestSupport::setBounds(*circle, QRect(100, 10, 24, 24));
        const auto polygon = TestSupport::newPolygon({ 10, 10, 40, 12, 25, 35 });
        polygon->Closed = true;
        polygon->outMyURL = "a.html#b";
        canvas().appendShape(polygon);

        // The version is written as an attribute value, where double quotes need escaping too.
        const QString version = "2.1 \"beta\" & <more>";
        const QString text = canvas().ProjectFileText(version);
        QCOMPARE(text, domText(canvas(), version));
        // Equal texts could still share a mistake, so the result is also parsed and its three
        // shapes are counted.
        QCOMPARE(Xml::load(text).documentElement().firstChildElement().elementsByTagName("shape").size(), 3);
    }

    // The shapesKept column records that a failed load is not rolled back: shapes read before the
    // faulty element stay on the canvas, and what follows it is not read.
    void loadFailure_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("shapesKept");
        QTest::newRow("background picture that does not decode")
            << "<root><shapes><shape><Type>RECT</Type></shape><backgroundimage>bm90IGEgcGljdHVyZQ==</backgroundimage>"
               "<gMapName>never</gMapName></shapes></root>"
            << "The background picture could not be read." << 1;
        // A mask with no picture before it is normally ignored, but one that cannot be decoded
        // still ends the load.
        QTest::newRow("mask that does not decode")
            << "<root><shapes><backgroundimageMask>%%%</backgroundimageMask></shapes></root>"
            << "The background picture could not be read." << 0;
        // The second of three shapes fails, so one is kept: the first stays and the third is never
        // reached.
        QTest::newRow("unknown shape kind")
            << "<root><shapes><shape><Type>RECT</Type></shape><shape><Type>HEXA</Type></shape>"
               "<shape><Type>RECT</Type></shape></shapes></root>"
            << "Unknown shape kind \"HEXA\"." << 1;
    }

    void loadFailure()
    {
        QFETCH(QString, file);
        QFETCH(QString, description);
        QFETCH(int, shapesKept);
        // Errors inside the map are reported by a false result and a message. A file with no map
        // at all throws instead, as fileWithoutAMapFailsToOpen shows.
        QVERIFY(!canvas().LoadProjectFileText(file));
        QCOMPARE(messageShown(), "There was an error opening the document \n\n" + description);
        QCOMPARE(int(canvas().shapes().size()), shapesKept);
        QVERIFY(!canvas().undoSuppressed());
        // In the background picture row the name follows the broken element, so finding it set
        // would mean that loading had gone on after the error.
        QVERIFY(canvas().GetName() != QStringLiteral("never"));
    }

    // A shape element holding only whitespace has no kind element: it is passed over and loading goes on.
    void shapeHoldingOnlyWhitespaceIsSkipped()
    {
        QVERIFY(canvas().LoadProjectFileText("<root><shapes><shape><Type>RECT</Type><Name>a</Name></shape>"
                                             "<shape> </shape><shape><Type>CIRC</Type><Name>b</Name></shape>"
                                             "<gMapName>kept</gMapName></shapes></root>"));
        // The shapes on both sides of the blank one are loaded, and so is the setting after them,
        // which shows that the blank element does not end the loop.
        QCOMPARE(canvas().shapes().size(), size_t(2));
        QCOMPARE(canvas().shapes()[0]->Name, QStringLiteral("a"));
        QCOMPARE(canvas().shapes()[1]->Name, QStringLiteral("b"));
        QCOMPARE(canvas().GetName(), QStringLiteral("kept"));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void undecodableRollOverPictureIsSkipped()
    {
        // Unlike a background picture, a roll-over picture that does not decode costs only itself.
        // Its mask is a valid picture, but with nothing to apply to it must not become the
        // roll-over picture.
        QVERIFY(canvas().LoadProjectFileText("<root><shapes><shape><Type>RECT</Type><Name>r</Name>"
                                             "<pMouseOver>bm90IGEgcGljdHVyZQ==</pMouseOver><pMouseOverMask>"
            + pictureText(4, 4) + "</pMouseOverMask></shape></shapes></root>"));
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QVERIFY(!canvas().shapes()[0]->pMouseOver);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void fileWithoutAMapFailsToOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("parses");
        QTest::newRow("no child") << "<root/>" << true;
        QTest::newRow("only a comment") << "<root><!-- nothing --></root>" << true;
        // Text is a child node but not an element, so it does not count as a map.
        QTest::newRow("only text") << "<root>shapes</root>" << true;
        QTest::newRow("not XML") << "<root><shapes></root>" << false;
        QTest::newRow("empty") << "" << false;
    }

    void fileWithoutAMapFailsToOpen()
    {
        QFETCH(QString, file);
        QFETCH(bool, parses);
        // A bare canvas without a window is enough here, as both errors reach the caller as
        // exceptions: XmlException when the text does not parse, UnsupportedFormatException when
        // it parses but holds no map.
        DrawingCanvas canvas;
        if (parses)
            QVERIFY_THROWS_EXCEPTION(UnsupportedFormatException, canvas.LoadProjectFileText(file));
        else
            QVERIFY_THROWS_EXCEPTION(XmlException, canvas.LoadProjectFileText(file));
    }

    void shapeElementAsPasteAndAsDetachedCopy()
    {
        canvas().Zoom(2.0);
        // The box is given in zoomed units: 20,40,60,60 at zoom 2 is stored as 10,20,30,30. The
        // original is never added to the canvas, so the pasted shape becomes the first one there.
        const auto original = TestSupport::newBox("CIRC", 20, 40, 60, 60, 2.0);
        original->Name = "Copied";
        QDomDocument document = Xml::newDocument();
        document.appendChild(document.importNode(original->AsXMLElement(), true));
        const QString text = Xml::toText(document);

        // Cleared so that the exact list below holds nothing but the events of the paste.
        window().events.clear();
        canvas().NewShapeFromXML(text, true);
        QCOMPARE(canvas().shapes().size(), size_t(1));
        const auto pasted = canvas().shapes()[0];
        // A paste gets an id of its own, whereas the detached copy further down keeps the
        // original's.
        QVERIFY(pasted->GetUniqueId() != original->GetUniqueId());
        QCOMPARE(pasted->Name, QStringLiteral("Copied"));
        // The stored 10,20 becomes 30,40 while the size stays 30 by 30. The shift is in picture
        // pixels, so the zoom of 2 does not change it.
        QCOMPARE(pasted->GetPointsForXML(), QStringLiteral("30,40,30,30")); // 20 picture pixels on
        // The order shows how a paste works: the shape is recorded and added under a generated
        // name, Circle 1, and only then takes the name from the XML, which is why the later events
        // say Copied.
        QCOMPARE(window().events,
            QStringList({ "Modified(ShapeCreatedAction)", "ShapeAdded(Circle 1)", "ShapeUpdated(Copied,0)",
                "SelectionChanged(Copied,0)" }));
        QCOMPARE(window().modifications.at(0)->menuText, QStringLiteral("Create HotSpot"));

        window().events.clear();
        // With the third argument true the shape is returned without joining the canvas. The
        // points are not shifted, the canvas zoom of 2 is applied, and neither the selection nor
        // the event list changes.
        const auto copy = canvas().NewShapeFromXML(text, false, true);
        QVERIFY(copy);
        QCOMPARE(copy->GetUniqueId(), original->GetUniqueId());
        QCOMPARE(copy->GetPointsForXML(), QStringLiteral("10,20,30,30"));
        QCOMPARE(copy->pZoom, 2.0);
        QCOMPARE(canvas().shapes().size(), size_t(1));
        QCOMPARE(canvas().GetSelectedShape(), pasted);
        QVERIFY(window().events.isEmpty());
    }

    void shapeElementFailures_data()
    {
        QTest::addColumn<QString>("text");
        // A value other than these three is the kind the shape must have once it is read.
        QTest::addColumn<QString>("outcome"); // "null", "xml", "format"
        QTest::newRow("not XML") << "<shape><Type>RECT</Type>"
                                 << "xml";
        QTest::newRow("no child") << "<shape/>"
                                  << "format";
        // An unknown kind throws here, while the same mistake inside a project file is turned into
        // a message by LoadProjectFileText.
        QTest::newRow("unknown kind") << "<shape><Type>STAR</Type></shape>"
                                      << "format";
        QTest::newRow("other element") << "<area><Type>RECT</Type></area>"
                                       << "null";
        // A wrong element name or a first child other than Type is no error: the call yields no
        // shape, just as such a shape is skipped in a file.
        QTest::newRow("first child not Type") << "<shape><Name>n</Name><Type>RECT</Type></shape>"
                                              << "null";
        QTest::newRow("SHAPE and type in other case") << "<SHAPE><type>oval</type></SHAPE>"
                                                      << "OVAL";
    }

    void shapeElementFailures()
    {
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        if (outcome == "xml") {
            // Text that does not parse must throw both when reading and when pasting, since both
            // go through the same call.
            QVERIFY_THROWS_EXCEPTION(XmlException, canvas().NewShapeFromXML(text, false, false));
            QVERIFY_THROWS_EXCEPTION(XmlException, canvas().NewShapeFromXML(text, true));
        } else if (outcome == "format") {
            QVERIFY_THROWS_EXCEPTION(UnsupportedFormatException, canvas().NewShapeFromXML(text, false, true));
            QVERIFY_THROWS_EXCEPTION(UnsupportedFormatException, canvas().NewShapeFromXML(text, true));
        } else if (outcome == "null") {
            QVERIFY(!canvas().NewShapeFromXML(text, false, false));
            // After clearing, an empty list proves that the paste did nothing at all: no shape
            // added, nothing recorded and no change of selection.
            window().events.clear();
            canvas().NewShapeFromXML(text, true);
            QVERIFY(window().events.isEmpty());
        } else {
            // Read as a detached copy, so that the check for an empty canvas at the end holds for
            // this outcome too.
            const auto shape = canvas().NewShapeFromXML(text, false, true);
            QVERIFY(shape);
            QCOMPARE(shape->ShapeType(), outcome);
        }
        // Holds for each outcome, the throwing ones included: a failed paste must not leave a
        // half-read shape on the canvas.
        QVERIFY(canvas().shapes().empty());
    }
};

PW_TEST_MAIN(tst_ProjectFile)
#include "tst_ProjectFile.moc"
