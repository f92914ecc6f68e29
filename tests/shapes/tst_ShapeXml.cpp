// The shape element of the project file: its children in order, the encodings of flags, colours, point
// texts and pictures, and reading it back at the canvas's zoom, as a copy, and from damaged input.
#include "core/TransportManager.h"
#include "framework/Base64Lines.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/Xml.h"
#include "support/Dom.h"
#include "support/Fakes.h"
#include "support/Pixels.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

namespace {

// The element as it comes back from a file: serialised, parsed again, root element.
QDomElement throughText(const QDomElement& element)
{
    // The element is copied deeply into a document of its own, which leaves the caller's element
    // where it was. Going through real text brings in the escaping and the parser's treatment of
    // blanks, which a copied node tree would not show.
    QDomDocument document = Xml::newDocument();
    document.appendChild(document.importNode(element, true));
    return Xml::load(Xml::toText(document)).documentElement();
}

// Follows the steps a reader has to take: find the type code, make a shape of that kind, set the
// zoom, then read. The zoom comes first because the points are scaled by it as they are read. The
// result is null when the element names no shape or no shape can be made for its code.
std::shared_ptr<sItem> readBack(const QDomElement& element, double zoom, bool asCopy = false)
{
    const QDomElement parsed = throughText(element);
    const auto code = sItem::TypeCodeOfXMLElement(parsed);
    if (!code)
        return nullptr;
    auto shape = TestSupport::newShape(*code);
    if (!shape)
        return nullptr;
    shape->SetZoom(zoom);
    // Pictures that could not be read are reported as a warning and the shape is returned all the
    // same, so a test has to check the pictures it cares about.
    const QStringList unread = shape->ReadXMLElement(parsed, asCopy);
    if (!unread.isEmpty())
        qWarning() << "unread" << unread;
    return shape;
}

// firstChildElement compares names exactly, so a test using this helper also fixes the spelling of
// the written names, although the shape's own reader accepts any case.
QString childText(const QDomElement& element, const QString& name)
{
    return Xml::firstChildText(element.firstChildElement(name));
}

// State pictures come back through JPEG.
constexpr int kStoredTolerance = 6;

// The order is part of what is tested, since the lists are compared as a whole. Type has to come
// first: TypeCodeOfXMLElement finds no shape when Name stands before it.
const QStringList kChildren { "Type", "Name", "id", "outAlt", "outMyURL", "outTitle", "outUseImages", "Points",
    "outHighlightColorDown", "outHighlightColorOver", "outHighlightColorNormal", "outOpenInNewWindow",
    "outHighlightTransparentDown", "outHighlightTransparentOver", "outHighlightTransparentNormal", "useNormalHighlight",
    "useOverHighlight", "useDownHighlight" };

}

// The data tables here carry shapes too, and the registration in another test's source file does
// not reach this one.
Q_DECLARE_METATYPE(std::shared_ptr<sItem>)

class tst_ShapeXml : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void childrenWithoutPictures()
    {
        auto shape = TestSupport::newBox("RECT", 10, 20, 30, 40, 1.0);
        shape->Name = "Rectangle 1";
        shape->id = 0;
        shape->outUseImages = true;
        shape->outOpenInNewWindow = false;
        shape->useOverHighlight = true;
        // Colours are written as # and six upper-case hex digits, with small parts padded: 255,
        // 128, 0 gives #FF8000 and 0, 10, 171 gives #000AAB. The normal colour is not set here and
        // comes out as #000000.
        shape->outHighlightColorDown = QColor(255, 128, 0);
        shape->outHighlightColorOver = QColor(0, 10, 171);
        // These fields are numbers and not flags, so -1 has to appear as -1 and must not be turned
        // into 1.
        shape->outHighlightTransparentDown = -1;
        shape->outHighlightTransparentNormal = 1;
        const QDomElement element = shape->AsXMLElement();
        QCOMPARE(element.tagName(), QString("shape"));
        QVERIFY(element.attributes().isEmpty());
        // The element comes without a parent, so it is up to the caller to put it into a tree.
        QVERIFY(element.parentNode().isNull());
        QCOMPARE(TestSupport::childNames(element), kChildren);

        // The texts are gathered in the order of kChildren, so the expected list below matches it
        // place by place; colours and transparencies run down, over, normal, but the three use
        // flags run normal, over, down.
        QStringList texts;
        for (const QString& name : kChildren)
            texts << childText(element, name);
        QCOMPARE(texts,
            (QStringList { "RECT", "Rectangle 1", "0", "", "", "", "1", "10,20,30,40", "#FF8000", "#000AAB", "#000000",
                "0", "-1", "0", "1", "0", "1", "0" }));
        // A child with an empty value, such as outAlt here, still holds one text node, so it is
        // neither left out nor written without content.
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            QCOMPARE(child.childNodes().count(), 1);
            QVERIFY(child.firstChild().isText());
        }
    }

    void typeAndPoints_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("points");
        // Box shapes store left, top, width and height at zoom 1: 22, 40, 200 and 102 are halved
        // to 11, 20, 100 and 51. All three kinds use this form, unlike the map's coords, where a
        // rectangle gives edges and a circle gives a centre and radius.
        QTest::newRow("rectangle at zoom 2")
            << std::shared_ptr<sItem>(TestSupport::newBox("RECT", 22, 40, 200, 102, 2.0)) << "RECT"
            << "11,20,100,51";
        QTest::newRow("oval") << std::shared_ptr<sItem>(TestSupport::newBox("OVAL", 22, 40, 200, 102, 2.0)) << "OVAL"
                              << "11,20,100,51";
        QTest::newRow("circle") << std::shared_ptr<sItem>(TestSupport::newBox("CIRC", 22, 40, 200, 102, 2.0)) << "CIRC"
                                << "11,20,100,51";
        auto poly = TestSupport::newPolygon({ 10, 10, 50, 10, 30, 40 });
        QTest::newRow("polygon") << std::shared_ptr<sItem>(poly) << "POLY"
                                 << "10,10,50,10,30,40";
        // The points are given as they stand on a canvas at zoom 2, and setting pZoom leaves them
        // alone; writing divides by it, so 60,80 becomes 30,40.
        auto zoomed = TestSupport::newPolygon({ 20, 20, 100, 20, 60, 80 });
        zoomed->pZoom = 2.0;
        QTest::newRow("polygon at zoom 2") << std::shared_ptr<sItem>(zoomed) << "POLY"
                                           << "10,10,50,10,30,40";
        // Lines and freehand strokes write all the children, with Type and Points empty. Read
        // back, an empty type counts as a rectangle, so these two kinds do not survive the file.
        QTest::newRow("line") << std::shared_ptr<sItem>(std::make_shared<sLine>()) << ""
                              << "";
        QTest::newRow("freehand") << std::shared_ptr<sItem>(std::make_shared<sFreehand>()) << ""
                                  << "";
    }
    void typeAndPoints()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        QFETCH(QString, type);
        QFETCH(QString, points);
        const QDomElement element = shape->AsXMLElement();
        QCOMPARE(TestSupport::childNames(element), kChildren);
        QCOMPARE(childText(element, "Type"), type);
        QCOMPARE(childText(element, "Points"), points);
    }

    // The opposite direction to typeAndPoints: the text holds values at zoom 1, and the shape must
    // end up with values multiplied by its own zoom.
    void pointsReadAtZoom_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected"); // box: left, top, width, height; polygon: Points
        QTest::newRow("rectangle at zoom 2") << "RECT" << 2.0 << "11,20,100,51" << QList<int> { 22, 40, 200, 102 };
        // Missing fields become 0 directly, so the size is 0 by 0. In the map's coords the same
        // text gives -10 by -20, because there the fields are edges.
        QTest::newRow("two fields") << "RECT" << 1.0 << "10,20" << QList<int> { 10, 20, 0, 0 };
        QTest::newRow("fifth field ignored") << "OVAL" << 1.0 << "10,20,30,40,50" << QList<int> { 10, 20, 30, 40 };
        // Each value is multiplied on its own: 3, 1, 2, 2 become 9, 3, 6, 6, so one stored pixel
        // covers three on the canvas.
        QTest::newRow("zoom 3 gives whole picture pixels") << "CIRC" << 3.0 << "3,1,2,2" << QList<int> { 9, 3, 6, 6 };
        // The 0 in front of the stored points is no coordinate and is not scaled.
        QTest::newRow("polygon at zoom 2")
            << "POLY" << 2.0 << "10,10,50,10,30,40" << QList<int> { 0, 20, 20, 100, 20, 60, 80 };
        QTest::newRow("polygon padded") << "POLY" << 1.0 << "5,6" << QList<int> { 0, 5, 6, 100, 150, 200, 250 };
        // The added points are scaled like the ones that were read: 5,6 becomes 10,12 and 100,
        // 150, 200, 250 become 200, 300, 400, 500. At any zoom the padded polygon therefore covers
        // the same part of the picture.
        QTest::newRow("polygon padded at zoom 2")
            << "POLY" << 2.0 << "5,6" << QList<int> { 0, 10, 12, 200, 300, 400, 500 };
        QTest::newRow("three numbers not padded") << "POLY" << 1.0 << "1,2,3" << QList<int> { 0, 1, 2, 3 };
    }
    void pointsReadAtZoom()
    {
        QFETCH(QString, kind);
        QFETCH(double, zoom);
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        auto shape = TestSupport::newShape(kind);
        shape->SetZoom(zoom);
        shape->SetPoints(text);
        // The two families keep their geometry in different fields, so the kind of shape decides
        // what is compared with the expected list.
        if (auto poly = std::dynamic_pointer_cast<sPolygon>(shape)) {
            QCOMPARE(QList<int>(poly->Points.begin(), poly->Points.end()), expected);
        } else {
            auto rect = std::dynamic_pointer_cast<sCommonRect>(shape);
            QCOMPARE((QList<int> { rect->left, rect->top, rect->width, rect->height }), expected);
        }
    }

    // The text is ignored without an error: the line's coordinate stays at 0 and the stroke gets
    // no points.
    void linesIgnorePoints()
    {
        sLine line;
        line.SetPoints("1,2,3,4");
        QCOMPARE(line.xC[1], 0);
        sFreehand stroke;
        stroke.SetPoints("1,2,3,4");
        QVERIFY(stroke.pointsX.empty());
    }

    void picturesInOrderAsJpegLines()
    {
        auto shape = TestSupport::newBox("RECT", 0, 0, 10, 10, 1.0);
        // The three pictures have different sizes, so one stored under another's name is caught by
        // the size check below; a mask has the size of its own picture.
        shape->pMouseNormal = TestSupport::solidPicture(120, 80, Qt::red, 0);
        shape->pMouseOver = TestSupport::solidPicture(33, 17, Qt::green, 128);
        shape->pMouseDown = TestSupport::solidPicture(64, 48, Qt::blue, 255);
        const QDomElement element = shape->AsXMLElement();
        // The pictures were set as normal, over, down but are written as down, normal, over, each
        // followed by its mask, so the order in the file does not depend on the order of
        // assignment.
        const QStringList pictureChildren { "pMouseDown", "pMouseDownMask", "pMouseNormal", "pMouseNormalMask",
            "pMouseOver", "pMouseOverMask" };
        QCOMPARE(TestSupport::childNames(element), kChildren + pictureChildren);

        const std::pair<QString, QSize> pictures[]
            = { { "pMouseDown", QSize(64, 48) }, { "pMouseDownMask", QSize(64, 48) },
                  { "pMouseNormal", QSize(120, 80) }, { "pMouseNormalMask", QSize(120, 80) },
                  { "pMouseOver", QSize(33, 17) }, { "pMouseOverMask", QSize(33, 17) } };
        for (const auto& [name, size] : pictures) {
            const QString text = childText(element, name);
            const QStringList lines = text.split('\n');
            // More than one line shows that the text really is broken up, and the loop then holds
            // each line to 76 characters, the usual limit for Base64 in mail.
            QVERIFY2(lines.size() > 1, qPrintable(name));
            for (const QString& line : lines)
                QVERIFY2(line.size() <= 76, qPrintable(name));
            const QByteArray bytes = Base64Lines::decode(text);
            // These three bytes begin a JPEG file. Loading with the format named then shows that
            // the data is a whole picture and not merely a right beginning.
            QVERIFY2(bytes.startsWith("\xFF\xD8\xFF"), qPrintable(name));
            QImage image;
            QVERIFY(image.loadFromData(bytes, "JPEG"));
            QCOMPARE(image.size(), size);
        }
    }

    void pictureWithoutMaskWritesNoMask()
    {
        auto shape = TestSupport::newBox("RECT", 0, 0, 10, 10, 1.0);
        shape->pMouseOver = TestSupport::solidPicture(8, 8, Qt::green, TestSupport::kNoMask);
        QVERIFY(!shape->pMouseOver->hasMask());
        QCOMPARE(TestSupport::childNames(shape->AsXMLElement()), kChildren + QStringList { "pMouseOver" });
        // Checked again after writing, because asking for the mask must not give the picture one
        // that it did not have.
        QVERIFY(!shape->pMouseOver->hasMask());
    }

    // The rows fill the fields with values that are easily lost on the way through text, so a
    // difference points to the encoding or to the reader.
    void roundTrip_data()
    {
        QTest::addColumn<std::shared_ptr<sItem>>("shape");
        QTest::addColumn<double>("zoom");
        auto rect = TestSupport::newBox("RECT", 22, 40, 200, 102, 2.0);
        rect->Name = "Rect <1> & \"two\"";
        rect->outAlt = "a < b && c > \"d\"";
        // The link holds a literal &amp; that must come back as &amp;. Escaping on writing and
        // decoding on reading have to cancel exactly, or it would return as a bare &.
        rect->outMyURL = "x.html?a=1&amp;b=\"2\"";
        // Qt's XML reader drops text made up of blanks unless told to keep it, so the blank title
        // here and the blank name below test that such texts survive.
        rect->outTitle = " ";
        rect->outUseImages = true;
        rect->outOpenInNewWindow = true;
        rect->useNormalHighlight = true;
        rect->useDownHighlight = true;
        rect->outHighlightColorNormal = QColor(1, 2, 3);
        rect->outHighlightColorOver = QColor(250, 251, 252);
        rect->outHighlightColorDown = QColor(16, 32, 255);
        // Values other than 0 and 1 show that the transparencies keep their sign and all their
        // digits.
        rect->outHighlightTransparentDown = 1;
        rect->outHighlightTransparentOver = -7;
        rect->outHighlightTransparentNormal = 123456;
        rect->id = 24000000;
        QTest::newRow("rectangle with every field at zoom 2") << std::shared_ptr<sItem>(rect) << 2.0;
        auto poly = TestSupport::newPolygon({ 10, 10, 50, 10, 30, 40 });
        poly->Name = "  ";
        poly->outTitle = "\ttab\nline";
        // An id of 0 is a real value and must replace the id the new shape was made with, not be
        // taken as missing.
        poly->id = 0;
        QTest::newRow("polygon with blank name") << std::shared_ptr<sItem>(poly) << 1.0;
        QTest::newRow("circle") << std::shared_ptr<sItem>(TestSupport::newBox("CIRC", 3, 4, 50, 50, 1.0)) << 1.0;
    }
    void roundTrip()
    {
        QFETCH(std::shared_ptr<sItem>, shape);
        QFETCH(double, zoom);
        // The element is read at the zoom at which the shape was made, which is what allows the
        // edges to be compared directly at the end.
        const auto back = readBack(shape->AsXMLElement(), zoom);
        QVERIFY(back);
        QCOMPARE(back->ShapeType(), shape->ShapeType());
        QCOMPARE(back->Name, shape->Name);
        QCOMPARE(back->id, shape->id);
        QCOMPARE(back->outAlt, shape->outAlt);
        QCOMPARE(back->outMyURL, shape->outMyURL);
        QCOMPARE(back->outTitle, shape->outTitle);
        QCOMPARE(back->outUseImages, shape->outUseImages);
        QCOMPARE(back->outOpenInNewWindow, shape->outOpenInNewWindow);
        QCOMPARE(back->useNormalHighlight, shape->useNormalHighlight);
        QCOMPARE(back->useOverHighlight, shape->useOverHighlight);
        QCOMPARE(back->useDownHighlight, shape->useDownHighlight);
        QCOMPARE(back->outHighlightColorNormal, shape->outHighlightColorNormal);
        QCOMPARE(back->outHighlightColorOver, shape->outHighlightColorOver);
        QCOMPARE(back->outHighlightColorDown, shape->outHighlightColorDown);
        QCOMPARE(back->outHighlightTransparentDown, shape->outHighlightTransparentDown);
        QCOMPARE(back->outHighlightTransparentOver, shape->outHighlightTransparentOver);
        QCOMPARE(back->outHighlightTransparentNormal, shape->outHighlightTransparentNormal);
        // Comparing the point texts covers the geometry of any kind at zoom 1; the edges below
        // then check it at the canvas's zoom.
        QCOMPARE(back->GetPointsForXML(), shape->GetPointsForXML());
        QCOMPARE(back->LeftEdge(), shape->LeftEdge());
        QCOMPARE(back->BottomEdge(), shape->BottomEdge());
    }

    void invalidCharactersDroppedOnWrite()
    {
        auto shape = TestSupport::newBox("RECT", 0, 0, 1, 1, 1.0);
        // XML 1.0 allows neither U+0001 nor U+FFFF even in escaped form, and a file containing
        // them could not be parsed again. They are left out and the letters around them close up
        // to ab.
        shape->outTitle = QString("a") + QChar(0x01) + "b" + QChar(0xFFFF);
        const auto back = readBack(shape->AsXMLElement(), 1.0);
        QVERIFY(back);
        QCOMPARE(back->outTitle, QString("ab"));
    }

    void picturesAndMasksReadBack()
    {
        auto shape = TestSupport::newBox("RECT", 0, 0, 10, 10, 1.0);
        // One picture has a mask and the other has none, so the reader must neither lose a mask
        // nor make one up.
        shape->pMouseDown = TestSupport::solidPicture(20, 10, QColor(200, 30, 30), 191);
        shape->pMouseOver = TestSupport::solidPicture(12, 12, QColor(30, 30, 200), TestSupport::kNoMask);
        const auto back = readBack(shape->AsXMLElement(), 1.0);
        QVERIFY(back);
        QVERIFY(back->pMouseDown && back->pMouseOver);
        // The state that was never set writes no child and so stays null after reading.
        QVERIFY(!back->pMouseNormal);
        QCOMPARE(back->pMouseDown->Width(), 20);
        // JPEG does not keep colours exactly, so pixels are compared with the tolerance above; the
        // sizes have to match exactly.
        QVERIFY(TestSupport::near(back->pMouseDown->image().pixel(5, 5), QColor(200, 30, 30), kStoredTolerance));
        QVERIFY(back->pMouseDown->hasMask());
        QVERIFY(
            TestSupport::near(back->pMouseDown->Mask()->image().pixel(5, 5), QColor(191, 191, 191), kStoredTolerance));
        QVERIFY(!back->pMouseOver->hasMask());
        QVERIFY(TestSupport::near(back->pMouseOver->image().pixel(11, 11), QColor(30, 30, 200), kStoredTolerance));
    }

    // The rules of the reader: children by name in any case, empty ones skipped, repeated ones set again,
    // a copy keeps its new id and moves by 20 picture pixels, damaged pictures are named and skipped.
    void readerRules()
    {
        const QString text = "<shape><type>RECT</type><NAME></NAME><ID>77</ID><outmyurl/>"
                             "<Points>11,20,100,51</Points>"
                             "<outHighlightTransparentNormal>1</outHighlightTransparentNormal>"
                             "<outHighlightTransparentNormal>5</outHighlightTransparentNormal>"
                             "<OutUseImages>-3</OutUseImages><useOverHighlight>0</useOverHighlight>"
                             "<unknown>x</unknown><pMouseDown>not a picture</pMouseDown>"
                             "<pMouseOverMask>/9j/</pMouseOverMask></shape>";
        const QDomElement element = Xml::load(text).documentElement();
        QCOMPARE(sItem::TypeCodeOfXMLElement(element), std::optional<QString>("RECT"));

        sRectangle shape;
        // These values are set beforehand so that a skipped child can be told from one that
        // cleared the field: the empty NAME and outmyurl must leave them standing, while the
        // useOverHighlight of 0 must switch its flag off.
        shape.Name = "Rectangle 3";
        shape.outMyURL = "kept.html";
        shape.useOverHighlight = true;
        shape.SetZoom(2.0);
        const int32_t newId = shape.id;
        // The returned list names the damaged pictures in the order they were met. The unknown
        // child is passed over and not listed, and the other fields are still read.
        QCOMPARE(shape.ReadXMLElement(element, false), (QStringList { "pMouseDown", "pMouseOverMask" }));
        QCOMPARE(shape.Name, QString("Rectangle 3"));
        QCOMPARE(shape.outMyURL, QString("kept.html"));
        QCOMPARE(shape.id, 77);
        // The child appears twice, with 1 and then 5, and the later one wins.
        QCOMPARE(shape.outHighlightTransparentNormal, 5);
        // The text was -3, so a number other than 1 also switches the flag on.
        QVERIFY(shape.outUseImages);
        QVERIFY(!shape.useOverHighlight);
        // Damaged data leaves no half-made picture behind: a mask that cannot be read does not
        // bring its picture into being either.
        QVERIFY(!shape.pMouseDown && !shape.pMouseOver);
        QCOMPARE((QList<int> { shape.left, shape.top, shape.width, shape.height }), (QList<int> { 22, 40, 200, 102 }));
        // Reading shows the user nothing by itself; the returned list is how the caller learns of
        // damaged pictures.
        QVERIFY(TestSupport::helpTags().shown.isEmpty());

        sRectangle copy;
        copy.SetZoom(2.0);
        const int32_t copyId = copy.id;
        copy.ReadXMLElement(element, true);
        QCOMPARE(copy.id, copyId);
        // A shift of 20 picture pixels is 40 on a canvas at zoom 2, so 22,40 becomes 62,80 while
        // the size stays the same.
        QCOMPARE((QList<int> { copy.left, copy.top, copy.width, copy.height }), (QList<int> { 62, 80, 200, 102 }));
        Q_UNUSED(newId);
    }

    void typeCode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code"); // "-" for no shape
        QTest::newRow("type first") << "<shape><Type>POLY</Type><Name>x</Name></shape>"
                                    << "POLY";
        QTest::newRow("type in lower case") << "<shape><type>CIRC</type></shape>"
                                            << "CIRC";
        // An empty type still names a shape and stands for a rectangle, which is different from
        // having no type at all.
        QTest::newRow("empty type is a rectangle") << "<shape><Type/><Name>x</Name></shape>"
                                                   << "RECT";
        // The line break and blanks before Type do not count as its first child, so an indented
        // file is read like a compact one.
        QTest::newRow("indented") << "<shape>\n  <Type>OVAL</Type>\n</shape>"
                                  << "OVAL";
        // Type is not searched for further on: with Name in front the element counts as no shape,
        // although a valid type follows.
        QTest::newRow("name first") << "<shape><Name>x</Name><Type>RECT</Type></shape>"
                                    << "-";
        QTest::newRow("no children") << "<shape/>"
                                     << "-";
        // The element's own name is checked as well, so a valid Type inside another element gives
        // nothing.
        QTest::newRow("other root") << "<shapes><Type>RECT</Type></shapes>"
                                    << "-";
        QTest::newRow("line's empty type") << "<shape><Type></Type></shape>"
                                           << "RECT";
    }
    void typeCode()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        const auto found = sItem::TypeCodeOfXMLElement(Xml::load(text).documentElement());
        // An empty optional is turned into the - of the table, so rows with and without a shape go
        // through the same comparison.
        QCOMPARE(found.value_or("-"), code);
    }
};

// The moc output is included below because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same translation unit.
PW_TEST_MAIN(tst_ShapeXml)
#include "tst_ShapeXml.moc"
