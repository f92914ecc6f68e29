// The map element the canvas writes into the project file: its children in their order, the background
// picture and its mask in the stored picture form, and the settings as text.
#include "canvas/DrawingCanvas.h"
#include "framework/Base64Lines.h"
#include "framework/Picture.h"
#include "shapes/sCircle.h"
#include "shapes/sRectangle.h"
#include "support/Dom.h"
#include "support/TestMain.h"

namespace {

}

// Each test fills its own DrawingCanvas, takes the element from AsXMLElement and checks the child
// names by position before it reads the contents, so a child that moves fails even when its value
// is right.
class tst_CanvasMapElement : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void emptyMapHasItsSettingsOnly()
    {
        DrawingCanvas canvas;
        canvas.SetName("Main map");
        canvas.SetDefaultLink("index.html");
        canvas.SetDefaultDirectory("/home/ann/Site with é");
        canvas.setImageMapType(1);
        const QDomElement map = canvas.AsXMLElement();
        QCOMPARE(map.tagName(), QStringLiteral("shapes"));
        QCOMPARE(TestSupport::childNames(map),
            (QStringList { "websitedirectory", "defaulturl", "imagealt", "gMapName", "maptype" }));
        // The directory is stored as Base64 of its UTF-8 bytes, and the é shows that non-ASCII
        // letters survive the round trip. The other settings are plain text.
        QCOMPARE(QString::fromUtf8(Base64Lines::decode(map.firstChildElement("websitedirectory").text())),
            QStringLiteral("/home/ann/Site with é"));
        QCOMPARE(map.firstChildElement("defaulturl").text(), QStringLiteral("index.html"));
        QCOMPARE(map.firstChildElement("imagealt").text(), QString());
        QCOMPARE(map.firstChildElement("gMapName").text(), QStringLiteral("Main map"));
        QCOMPARE(map.firstChildElement("maptype").text(), QStringLiteral("1"));
    }

    void pictureAndMaskAsStoredPictures()
    {
        DrawingCanvas canvas;
        canvas.setUndoSuppressed(true);
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(qRgba(0, 128, 0, 255));
        // Columns 0 to 14 stay opaque and 15 to 29 get alpha 0, so the mask has two halves to
        // sample later.
        for (int x = 15; x < 30; ++x)
            for (int y = 0; y < 20; ++y)
                image.setPixel(x, y, qRgba(0, 128, 0, 0));
        canvas.SetBackDrop(Picture::fromImage(image));
        const QDomElement map = canvas.AsXMLElement();
        QCOMPARE(TestSupport::childNames(map).mid(0, 2), (QStringList { "backgroundimage", "backgroundimageMask" }));

        const QString text = map.firstChildElement("backgroundimage").text();
        // 76 characters is the MIME limit for one Base64 line.
        for (const QString& line : text.split(u'\n'))
            QVERIFY(line.size() <= 76);
        const QByteArray bytes = Base64Lines::decode(text);
        QVERIFY(bytes.startsWith("\xFF\xD8")); // a JPEG file
        const std::shared_ptr<Picture> picture = Picture::FromFileBytes(bytes);
        QCOMPARE(picture->Width(), 30);
        const std::shared_ptr<Picture> mask
            = Picture::FromFileBytes(Base64Lines::decode(map.firstChildElement("backgroundimageMask").text()));
        // The mask is light where the picture is transparent (x = 25) and dark where it is opaque
        // (x = 5). The limits leave room for values slightly off pure white and black.
        QVERIFY(qGray(mask->image().pixel(25, 10)) > 240);
        QVERIFY(qGray(mask->image().pixel(5, 10)) < 15);

        // The shapes come first, in drawing order.
        auto back = std::make_shared<sRectangle>();
        back->Name = "back";
        auto front = std::make_shared<sCircle>();
        front->Name = "front";
        canvas.appendShape(back);
        canvas.appendShape(front);
        const QDomElement withShapes = canvas.AsXMLElement();
        QCOMPARE(TestSupport::childNames(withShapes).mid(0, 3), (QStringList { "shape", "shape", "backgroundimage" }));
        QCOMPARE(withShapes.firstChildElement("shape").firstChildElement("Name").text(), QStringLiteral("back"));
        QCOMPARE(withShapes.firstChildElement("shape").nextSiblingElement().firstChildElement("Type").text(),
            QStringLiteral("CIRC"));
        // Without the shapes the picture is the first child again, which the last comparison
        // relies on.
        canvas.RemoveAllShapes();

        // An opaque picture has no mask to write.
        canvas.SetBackDrop(Picture::NewPicture(8, 8));
        QVERIFY(canvas.GetBackPicture()->hasMask()); // new pictures carry an opaque mask
        // Format_RGB32 has no alpha channel, so the same picture now comes without transparency.
        // The settings must then follow backgroundimage directly, with no backgroundimageMask
        // between them.
        canvas.SetBackDrop(Picture::fromImage(image.convertToFormat(QImage::Format_RGB32)));
        QCOMPARE(TestSupport::childNames(canvas.AsXMLElement()).mid(0, 2),
            (QStringList { "backgroundimage", "websitedirectory" }));
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included here,
// after the class is complete.
PW_TEST_MAIN(tst_CanvasMapElement)
#include "tst_CanvasMapElement.moc"
