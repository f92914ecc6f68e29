// Opening an HTML page into a canvas: what the canvas takes over, that nothing is left to undo, and the
// pages that are refused.
#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "mapio/HTMLPage.h"
#include "shapes/sItem.h"
#include "support/CanvasFixture.h"
#include "support/CanvasMouse.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Writes a small site to a temporary folder, reads its page back with HTMLPage::readFile and hands
// the text, with the page's own path, to LoadHTML. Tests that need mouse input, recorded window
// events or a shown canvas use the fixture's window; the others build a bare DrawingCanvas and
// pass a short page as a literal. Both routes check the result through the canvas's getters and
// shape list. initTestCase has to succeed first, since the fixture tests read the page through
// m_pagePath.
const char kPage[] = "<!DOCTYPE html>\n<HTML lang=\"en\"><body>\n"
                     "<img src=\"../images/my%20pic.png\" usemap=\"#nav\">\n"
                     "<map name=\"nav\">\n"
                     "  <area shape=\"rect\" href=\"home.html\">\n"
                     "  <area shape=\"rect\" coords=\"10,20,110,70\" href=\"a.html\" alt=\"About\">\n"
                     "  <area shape=\"circle\" coords=\"100,80,30\" href=\"b.html\" target=\"_blank\">\n"
                     "  <area shape=\"\" coords=\"1,2,3,4\">\n"
                     "  <area shape=\"poly\" coords=\"10,20\" href=\"c.html\">\n"
                     "</map>\n</body></HTML>\n";

}

class tst_DrawingCanvas_HTML : public TestSupport::CanvasTest {
    Q_OBJECT
private:
    // Owns the site's folder, which Qt deletes together with this object, so the files last for
    // the whole run.
    QTemporaryDir m_dir;
    QString m_pagePath;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir site(m_dir.path());
        QVERIFY(site.mkpath(QStringLiteral("pages")) && site.mkpath(QStringLiteral("images")));
        QImage png(40, 30, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels, so it is filled before being saved.
        png.fill(QColor(200, 100, 50, 255));
        // The file name has a real space while the page's src says my%20pic.png, so the picture is
        // found only if the reference is percent-decoded.
        QVERIFY(png.save(site.filePath(QStringLiteral("images/my pic.png")), "PNG"));
        // The page sits in a sibling of the images folder, so its ../images/ reference resolves
        // only against the page's own directory.
        m_pagePath = site.filePath(QStringLiteral("pages/page.html"));
        QVERIFY(TestSupport::writeFile(m_pagePath, kPage));
    }
    // An imported polygon is finished: the polygon tool starts a new one beside it instead of adding to it.
    void importedPolygonIsNotExtendedByThePolygonTool()
    {
        QVERIFY(window().showAndWait());
        const QString text = HTMLPage::readFile(QFileInfo(m_pagePath)).value();
        QVERIFY(canvas().LoadHTML(text, QFileInfo(m_pagePath)));
        QVERIFY(canvas().GetBackPicture());
        // The polygon is the last area imported, hence back(). Holding the pointer keeps it
        // reachable once the click has put another shape at the back.
        const std::shared_ptr<sItem> imported = canvas().shapes().back();
        const QString points = imported->GetPointsForXML();
        canvas().SelectTool(QStringLiteral("POLY"));

        // The click adds a fourth shape after the three imported ones, which is why the new
        // polygon is numbered 4.
        mouse().click(QPoint(300, 200));
        QCOMPARE(canvas().shapes().size(), size_t(4));
        QCOMPARE(imported->GetPointsForXML(), points);
        QCOMPARE(canvas().shapes().back()->Name, QStringLiteral("Polygon 4"));
    }

    void pageBecomesTheMap()
    {
        QVERIFY(window().showAndWait());
        // Fill, colour and zoom are set to recognisable values before loading: the first two must
        // show up on the imported shapes, while the zoom of 2 must fall back to 1.
        canvas().setFill(true);
        canvas().setShapeColor(QColor(1, 2, 3));
        canvas().Zoom(2.0);
        // Drops what was recorded during showing and setup, so the ShapeAdded count below belongs
        // to the import.
        window().events.clear();

        const QString text = HTMLPage::readFile(QFileInfo(m_pagePath)).value();
        QVERIFY(canvas().LoadHTML(text, QFileInfo(m_pagePath)));

        QCOMPARE(canvas().zoom(), 1.0);
        QCOMPARE(window().events.filter(QStringLiteral("ShapeAdded")).size(), 3);
        // Nothing to undo: no edit was reported to the window's undo stack.
        QVERIFY(window().modifications.empty());
        QVERIFY(!window().undoStack.HasUndo());
        QVERIFY(!canvas().undoSuppressed());
        QStringList names;
        for (const auto& shape : canvas().shapes()) {
            names << shape->Name;
            QVERIFY(shape->fill);
            QCOMPARE(shape->foreColor, QColor(1, 2, 3));
            QCOMPARE(shape->pZoom, 1.0);
        }
        // Five areas give three shapes. The rect without coords and the area with an empty shape
        // add none and use up no number, so the names run 1, 2, 3.
        QCOMPARE(names, (QStringList { "RECT 1", "CIRC 2", "POLY 3" }));
        QCOMPARE(canvas().shapes().back()->ShapeType(), QStringLiteral("POLY")); // on top
        // The polygon has the single point 10,20 and still counts as closed.
        QVERIFY(canvas().shapes().back()->isClosed());
        QCOMPARE(canvas().shapes().at(0)->LeftEdge(), 10);
        // A circle is given by centre and radius, so its left edge is 100 - 30 = 70.
        QCOMPARE(canvas().shapes().at(1)->LeftEdge(), 70);
        QVERIFY(canvas().shapes().at(1)->outOpenInNewWindow);
        QCOMPARE(canvas().GetName(), QStringLiteral("nav"));
        // The link comes from the rect area that has no coords.
        QCOMPARE(canvas().GetDefaultLink(), QStringLiteral("home.html"));
        QVERIFY(canvas().htmlMapOpened());
        // The name is kept as the page spells it, still percent-encoded, although the file was
        // opened under its decoded name.
        QCOMPARE(canvas().htmlPictureName(), QStringLiteral("my%20pic.png"));
        QVERIFY(canvas().GetBackPicture());
        QCOMPARE(canvas().GetBackPicture()->Width(), 40);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    // A window may load a page before it is shown: the canvas opens first, so showing it keeps the map.
    void pageLoadedBeforeTheCanvasIsShown()
    {
        const QString text = HTMLPage::readFile(QFileInfo(m_pagePath)).value();
        QVERIFY(canvas().LoadHTML(text, QFileInfo(m_pagePath)));
        // Showing must come after LoadHTML here; the checks below would fail if opening the canvas
        // reset its name, link, shapes or colours.
        QVERIFY(window().showAndWait());
        QCOMPARE(canvas().GetName(), QStringLiteral("nav"));
        QCOMPARE(canvas().GetDefaultLink(), QStringLiteral("home.html"));
        QCOMPARE(canvas().shapes().size(), size_t(3));
        for (const auto& shape : canvas().shapes()) {
            QCOMPARE(shape->BorderColor, canvas().borderColor());
            QCOMPARE(shape->SelectionColor, canvas().selectionColor());
        }
    }

    // Points spanning the whole Int32 range: the effects box saturates instead of overflowing.
    void effectsBoxOfAPolygonSpanningTheInt32Range()
    {
        DrawingCanvas canvas;
        // Both axes run from -2147483648 to 2147483647, so the true width and height are
        // 4294967295, which an Int32 cannot hold; the expected size is the Int32 maximum.
        const QString text = QStringLiteral("<html><map name=\"m\"><area shape=\"poly\" "
                                            "coords=\"2147483647,0,-2147483648,5,0,-2147483648,7,2147483647\">"
                                            "</map><img src=\"gone.png\" usemap=\"#m\"></html>");
        QVERIFY(canvas.LoadHTML(text, QFileInfo(m_pagePath)));
        QCOMPARE(canvas.shapes().size(), size_t(1));
        QList<std::shared_ptr<Picture>> pictures;
        QStringList lines;
        const QString css = canvas.outGetCSS(pictures, lines);
        QVERIFY(css.contains(QStringLiteral("\ttop: -2147483648px;\n\tleft: -2147483648px;\n"
                                            "\twidth: 2147483647px;\n\theight: 2147483647px;")));
    }

    void missingPictureStillImports()
    {
        DrawingCanvas canvas;
        // The circle has no coords but still becomes a shape, unlike the rect without coords in
        // the page above. The map also comes before the image that uses it.
        const QString text = QStringLiteral("<html><map name=\"m\"><area shape=\"circle\"></map>"
                                            "<img src=\"gone.png\" usemap=\"#m\"></html>");
        QVERIFY(canvas.LoadHTML(text, QFileInfo(m_pagePath)));
        QCOMPARE(canvas.shapes().size(), size_t(1));
        QVERIFY(!canvas.GetBackPicture());
        QCOMPARE(canvas.htmlPictureName(), QStringLiteral("gone.png"));
        QVERIFY(canvas.htmlMapOpened());
    }

    void notAPageChangesNothing()
    {
        DrawingCanvas canvas;
        canvas.Zoom(2.0);
        // The text has a map with an area but no html element, so it is turned down before the
        // zoom is touched and without a message.
        QVERIFY(!canvas.LoadHTML(QStringLiteral("<map name=\"m\"><area coords=\"1,2,3,4\"></map>"), QFileInfo()));
        QCOMPARE(canvas.zoom(), 2.0);
        QVERIFY(canvas.shapes().empty());
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void pageWithoutMapShowsTheMessage()
    {
        DrawingCanvas canvas;
        // A zoom other than 1 makes the reset visible: this text does count as a page, so the zoom
        // returns to 1 even though the load then fails for want of a map.
        canvas.Zoom(2.0);
        QVERIFY(!canvas.LoadHTML(QStringLiteral("<html><body>no map</body></html>"), QFileInfo()));
        QCOMPARE(canvas.zoom(), 1.0);
        QVERIFY(!canvas.htmlMapOpened());
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList { QStringLiteral("There was an error opening the document \n\n"
                                         "The file does not appear to contain an image map.") });
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included below, after
// the class.
PW_TEST_MAIN(tst_DrawingCanvas_HTML)
#include "tst_DrawingCanvas_HTML.moc"
