// The import without the canvas: areas to shapes with their geometry, names, links and alternate texts,
// the picture resolved against the page file, pages of our own export read back, and the no-map message.
#include "framework/Picture.h"
#include "mapio/HTMLMapImport.h"
#include "mapio/HTMLPage.h"
#include "shapes/sItem.h"
#include "shapes/sPolygon.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using Bounds = QList<int>;

namespace {

// PW_TEST_DATA_DIR has to be a string literal, because it is joined to "/html/" while compiling.
// The name is taken as Latin-1, so fixture files need plain ASCII names.
QString fixture(const char* name)
{
    return QStringLiteral(PW_TEST_DATA_DIR "/html/") + QLatin1String(name);
}

QString fixtureText(const char* name)
{
    // A fixture that cannot be read becomes an empty text instead of an error here, so the
    // caller's first check on the text or the map has to catch it.
    return HTMLPage::readFile(QFileInfo(fixture(name))).value_or(QString());
}

// Without a page argument the import gets an empty QFileInfo, which means there is no directory to
// resolve the picture against.
HTMLMapImport::ImportedMap importText(const QString& html, const QFileInfo& page = QFileInfo())
{
    const std::optional<HTMLMapImport::ImportedMap> map = HTMLMapImport::read(html, page);
    // QVERIFY returns without a value, so it cannot stand in a function that returns a map. qFatal
    // ends the whole test program instead, before the empty optional is dereferenced.
    if (!map)
        qFatal("the page holds no map");
    return *map;
}

Bounds boundsOf(const sItem& shape)
{
    // Edges become left, top, width and height: the area 10,20,110,70 gives 10, 20, 110 - 10 = 100
    // and 70 - 20 = 50.
    return { shape.LeftEdge(), shape.TopEdge(), shape.RightEdge() - shape.LeftEdge(),
        shape.BottomEdge() - shape.TopEdge() };
}

// The points of a polygon as x, y pairs, the placeholder left out.
Bounds pointsOf(const sItem& shape)
{
    // The pointer form of the cast gives null for a rectangle or a circle. The empty list returned
    // then matches the empty points column of those rows.
    const auto* polygon = dynamic_cast<const sPolygon*>(&shape);
    if (!polygon)
        return {};
    // Element 0 of Points is the placeholder and the coordinates start at 1. The list must hold at
    // least that element, or begin() + 1 would lie beyond the end.
    return Bounds(polygon->Points.begin() + 1, polygon->Points.end());
}

}

// Qt Test calls a slot named like another one plus _data first, to fill a table, and then runs the
// other slot once for each row. The names and types in QFETCH must match the columns added there.
class tst_HTMLMapImport : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void geometry_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("type");
        QTest::addColumn<Bounds>("bounds"); // left, top, width, height
        QTest::addColumn<Bounds>("points"); // polygons only
        QTest::newRow("rect") << "<area shape=\"rect\" coords=\"10,20,110,70\">"
                              << "RECT" << Bounds { 10, 20, 100, 50 } << Bounds {};
        // The centre 100,80 and the radius 30 become a box: left 100 - 30 = 70, top 80 - 30 = 50,
        // and both sides 2 * 30 = 60.
        QTest::newRow("circle") << "<area shape=\"circle\" coords=\"100,80,30\">"
                                << "CIRC" << Bounds { 70, 50, 60, 60 } << Bounds {};
        // The page scanner fills in 50,50,50,50 for a circle without coords. Read as centre 50,50
        // and radius 50 this is the box 0, 0, 100, 100.
        QTest::newRow("circle without coords") << "<area shape=\"circle\">"
                                               << "CIRC" << Bounds { 0, 0, 100, 100 } << Bounds {};
        QTest::newRow("circ alias") << "<area shape=\"circ\" coords=\"10,10,5\">"
                                    << "CIRC" << Bounds { 5, 5, 10, 10 } << Bounds {};
        // A single point is no polygon, so the points 100,150 and 200,250 are added to it. The
        // bounds follow from all three: 200 - 10 = 190 wide and 250 - 20 = 230 high.
        QTest::newRow("poly with one point")
            << "<area shape=\"poly\" coords=\"10,20\">"
            << "POLY" << Bounds { 10, 20, 190, 230 } << Bounds { 10, 20, 100, 150, 200, 250 };
        // The scanner's 50,50,50,50 is two points here, both in the same place, so the polygon has
        // no size. With two points given, nothing is added as in the row above.
        QTest::newRow("poly without coords") << "<area shape=\"poly\">"
                                             << "POLY" << Bounds { 50, 50, 0, 0 } << Bounds { 50, 50, 50, 50 };
        QTest::newRow("polygon alias") << "<area shape=\"polygon\" coords=\"0,0,10,0,5,8\">"
                                       << "POLY" << Bounds { 0, 0, 10, 8 } << Bounds { 0, 0, 10, 0, 5, 8 };
        // The last value has no quote to end it and must stop at the bracket: 30 - 1 = 29 wide and
        // 40 - 2 = 38 high.
        QTest::newRow("rect with unquoted coords last") << "<area shape=rect coords=1,2,30,40>"
                                                        << "RECT" << Bounds { 1, 2, 29, 38 } << Bounds {};
    }
    void geometry()
    {
        QFETCH(QString, area);
        QFETCH(QString, type);
        QFETCH(Bounds, bounds);
        QFETCH(Bounds, points);
        const HTMLMapImport::ImportedMap map = importText("<html><map name=\"m\">" + area + "</map></html>");
        // Checked before first() is called, which must not be used on an empty list. The reference
        // taken from it stays valid as long as map lives.
        QCOMPARE(map.shapes.size(), 1);
        const sItem& shape = *map.shapes.first();
        QCOMPARE(shape.ShapeType(), type);
        QCOMPARE(boundsOf(shape), bounds);
        QCOMPARE(pointsOf(shape), points);
        // The expected points do not repeat the first one at the end, so being closed is a
        // property of the shape and is checked apart from its points.
        if (type == QLatin1String("POLY"))
            QVERIFY(shape.isClosed());
        QCOMPARE(shape.pZoom, 1.0);
    }

    void shapesNamedByPlaceWithTheirLinks()
    {
        // Five areas give three shapes. The first rect has no coords and so becomes the default
        // link, and the oval is an unknown kind that is skipped.
        const HTMLMapImport::ImportedMap map = importText(QStringLiteral(
            "<html><map name=\"nav\"><area shape=\"rect\" href=\"home.html\">"
            "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.html\" alt=\"A = b\" title=\"not read\">"
            "<area shape=\"oval\" coords=\"1,2,3,4\"><area shape=\"circle\" coords=\"9,9,9\" target=\"_Blank\">"
            "<area shape=\"poly\" coords=\"1,1,5,5,1,5\" href=\"p.html\" target=\"top\"></map></html>"));
        QCOMPARE(map.mapName, QStringLiteral("nav"));
        QCOMPARE(map.defaultLink, QStringLiteral("home.html"));
        QStringList names, links, alts;
        QList<bool> newWindows;
        for (const auto& shape : map.shapes) {
            names << shape->Name;
            links << shape->outMyURL;
            alts << shape->outAlt;
            newWindows << shape->outOpenInNewWindow;
            QVERIFY(shape->outTitle.isEmpty());
        }
        // The number counts the shapes that were kept, across all kinds and from 1. The skipped
        // oval leaves no gap, so the circle after it is 2.
        QCOMPARE(names, (QStringList { "RECT 1", "CIRC 2", "POLY 3" }));
        QCOMPARE(links, (QStringList { "a.html", "", "p.html" }));
        // The spaces around = are gone, because the tag scanner drops them inside quoted values
        // too.
        QCOMPARE(alts, (QStringList { "A=b", "", "" }));
        // The target _Blank matches in spite of its capital, while top without the underscore
        // opens no new window.
        QCOMPARE(newWindows, (QList<bool> { false, true, false }));
    }

    void fixturePages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mapName");
        QTest::addColumn<QStringList>("shapes"); // "name link" per shape
        QTest::addColumn<QString>("pictureName");
        QTest::newRow("capitals, unquoted values, img first, two maps")
            << "upper_case.html"
            << "First" << QStringList { "RECT 1 one.html", "CIRC 2 two.html", "POLY 3 three.html" } << "map.png";
        // The picture name keeps its %20 as the page wrote it; decoding is for finding the file.
        QTest::newRow("attributes on their own lines and after tabs")
            << "lines_and_tabs.html"
            << "site" << QStringList { "POLY 1 poly.html", "RECT 2 tab.html", "RECT 3 crlf.html" } << "a%20pic.gif";
        QTest::newRow("map never closed") << "unclosed_map.html"
                                          << "open" << QStringList { "CIRC 1 a" } << "";
        // The trailing space in "RECT 1 " is the separator before an empty link.
        QTest::newRow("UTF-8 page") << "utf8.html"
                                    << "\u00fc" << QStringList { "RECT 1 " } << "bild.png";
        QTest::newRow("hostile page") << "hostile.html"
                                      << "h" << QStringList { "RECT 1 ", "CIRC 2 ", "POLY 3 " } << "";
    }
    void fixturePages()
    {
        QFETCH(QString, name);
        QFETCH(QString, mapName);
        QFETCH(QStringList, shapes);
        QFETCH(QString, pictureName);
        // The bytes behind qPrintable last until the end of the full expression. That is long
        // enough here, because fixture() copies them into a QString.
        const QString text = fixtureText(qPrintable(name));
        // An unreadable fixture gives an empty text and fails here as an ordinary test failure,
        // before importText would end the program.
        QVERIFY(HTMLPage::isHTMLPage(text));
        const HTMLMapImport::ImportedMap map = importText(text, QFileInfo(fixture(qPrintable(name))));
        QCOMPARE(map.mapName, mapName);
        QStringList found;
        for (const auto& shape : map.shapes)
            found << shape->Name + QLatin1Char(' ') + shape->outMyURL;
        QCOMPARE(found, shapes);
        QCOMPARE(map.pictureName, pictureName);
        // The fixture directory must not hold the pictures these pages name. The picture name is
        // expected even so, since it comes from the address alone.
        QVERIFY(!map.pictureFileFound);
    }

    void noMap()
    {
        QVERIFY(!HTMLMapImport::read(fixtureText("no_map.html"), QFileInfo()));
        HTMLMapImport::showNoMapMessage();
        // The whole list is compared, so a second message would fail the test as well.
        QCOMPARE(TestSupport::dialogs().messageTexts(),
            QStringList { QStringLiteral("There was an error opening the document \n\n"
                                         "The file does not appear to contain an image map.") });
    }

    // site/pages/page.html shows site/images/my pic.png (4 x 3, half transparent) or a JPEG beside the page.
    void pictureResolvedAgainstThePage_data()
    {
        QTest::addColumn<QString>("src");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("mask");
        QTest::addColumn<QString>("pictureName");
        // The ../ starts from the page's directory, pages, and %20 is decoded to find the file "my
        // pic.png".
        QTest::newRow("../ and %20, PNG with its mask")
            << "../images/my%20pic.png" << true << QSize(4, 3) << true << "my%20pic.png";
        QTest::newRow("beside the page, JPEG") << "photo.JPG" << true << QSize(5, 6) << false << "photo.JPG";
        QTest::newRow("missing picture") << "../images/gone.png" << false << QSize() << false << "gone.png";
        // Found says that the file exists, not that it could be loaded: this one is plain text, so
        // there is no picture although found is true.
        QTest::newRow("not a picture") << "notes.gif" << true << QSize() << false << "notes.gif";
        QTest::newRow("remote picture") << "http://www.example.com/a.png" << false << QSize() << false << "a.png";
        QTest::newRow("no picture address") << "" << false << QSize() << false << "";
        // Found, and refused with the reason the window shows.
        QTest::newRow("a device is no picture") << "file:///dev/zero" << true << QSize() << false << "zero";
    }
    void pictureResolvedAgainstThePage()
    {
        QFETCH(QString, src);
        QFETCH(bool, found);
        QFETCH(QSize, size);
        QFETCH(bool, mask);
        QFETCH(QString, pictureName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir site(dir.path());
        QVERIFY(site.mkpath(QStringLiteral("pages")) && site.mkpath(QStringLiteral("images")));
        QImage png(4, 3, QImage::Format_ARGB32);
        // The alpha of 128 is what gives the PNG its mask. The JPEG below has no alpha channel and
        // so none.
        png.fill(QColor(10, 20, 30, 128));
        QVERIFY(png.save(site.filePath(QStringLiteral("images/my pic.png")), "PNG"));
        // The size differs from the 4 x 3 of the PNG, so the size check also tells which of the
        // two files was loaded.
        QImage jpeg(5, 6, QImage::Format_RGB32);
        jpeg.fill(Qt::blue);
        QVERIFY(jpeg.save(site.filePath(QStringLiteral("pages/photo.JPG")), "JPEG"));
        QVERIFY(TestSupport::writeFile(site.filePath(QStringLiteral("pages/notes.gif")), "not a picture"));
        const QString pagePath = site.filePath(QStringLiteral("pages/page.html"));
        const QString html = "<html><map name=\"m\"><area shape=\"circle\" coords=\"5,5,5\"></map><img src=\"" + src
            + "\" usemap=\"#m\"></html>";
        QVERIFY(TestSupport::writeFile(pagePath, html.toUtf8()));

        const HTMLMapImport::ImportedMap map = importText(html, QFileInfo(pagePath));
        QCOMPARE(map.shapes.size(), 1);
        QCOMPARE(map.pictureFileFound, found);
        QCOMPARE(map.pictureName, pictureName);
        // Only a file that may not be read says why; one that is no picture is passed over without a word.
        QCOMPARE(map.pictureRefusal.contains(QStringLiteral("not a regular file")),
            src == QLatin1String("file:///dev/zero"));
        // A default QSize is -1 x -1 and therefore invalid, which marks the rows that expect no
        // picture.
        if (size.isValid()) {
            QVERIFY(map.picture);
            QCOMPARE(QSize(map.picture->Width(), map.picture->Height()), size);
            QCOMPARE(map.picture->hasMask(), mask);
        } else {
            QVERIFY(!map.picture);
        }
    }

    void noPageFileLooksForNoPicture()
    {
        // The absolute path names a file that many Linux systems have. It still must not count as
        // found, because no page file was given. The map has no areas and is imported all the
        // same.
        const HTMLMapImport::ImportedMap map = importText(
            QStringLiteral("<html><map name=\"m\"></map><img src=\"/etc/hostname\" usemap=\"#m\"></html>"));
        QVERIFY(map.shapes.isEmpty());
        QVERIFY(!map.pictureFileFound);
        QCOMPARE(map.pictureName, QStringLiteral("hostname"));
    }

    // Our own simple-map export read back gives the shapes it was written from: each area line comes out of
    // the imported shape again, but for its title, which the import does not read.
    void ownExportReadsBack()
    {
        const QString text = fixtureText("own_export.html");
        // Makes sure that the fixture holds both an accented letter as a character and a numeric
        // reference, so the comparison below covers both ways of writing.
        QVERIFY(text.contains(QStringLiteral("Caf\u00e9 &#8364;")));
        const HTMLMapImport::ImportedMap map = importText(text, QFileInfo(fixture("own_export.html")));
        QCOMPARE(map.mapName, QStringLiteral("nav"));
        QCOMPARE(map.defaultLink, QStringLiteral("home.html"));
        QCOMPARE(map.pictureName, QStringLiteral("zuno_css_imagemap.jpg"));
        QStringList written;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            // Export lines start with a tab, which mid(1) takes off. The title is cut out since an
            // imported shape has none to write.
            if (line.startsWith(QLatin1String("\t<area")))
                written << line.mid(1).remove(QStringLiteral(" title=\"Hello\""));
        }
        // Guards the comparison below: without it, a fixture with no area lines would match an
        // import with no shapes.
        QCOMPARE(written.size(), 3);
        QStringList again;
        for (const auto& shape : map.shapes)
            again << shape->GetShapeHTML();
        QCOMPARE(again, written);
    }
};

PW_TEST_MAIN(tst_HTMLMapImport)
#include "tst_HTMLMapImport.moc"
