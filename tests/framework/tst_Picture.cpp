// Pictures: refused sizes, and the codecs (image files, PNG alpha as mask, JPEG bytes) with their failures.
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <limits>

namespace {

// A picture whose left half is red and right half blue, with a mask grey rising from left to right.
std::shared_ptr<Picture> sample()
{
    // The size matters to the tests below: they probe columns on both sides of the colour border
    // at 16 and rely on grey being eight times the column.
    auto picture = Picture::NewPicture(32, 16, 32);
    Graphics& g = picture->Graphics();
    g.setForeColor(Qt::red);
    g.FillRect(0, 0, 16, 16);
    g.setForeColor(Qt::blue);
    g.FillRect(16, 0, 16, 16);
    Graphics& mask = picture->Mask()->Graphics();
    // Grey runs from 0 in column 0 to 248 in column 31. It stays below 255, the fully transparent
    // end, so every column keeps a colour that a file has to preserve.
    for (int x = 0; x < 32; ++x) {
        mask.setForeColor(QColor(x * 8, x * 8, x * 8));
        mask.FillRect(x, 0, 1, 16);
    }
    return picture;
}

int maskGrey(const std::shared_ptr<Picture>& picture, int x, int y)
{
    // For a pixel with equal red, green and blue, qGray gives back exactly that value, so mask
    // levels can be compared without a rounding error.
    return qGray(picture->Mask()->image().pixel(x, y));
}

}

// Pictures are made in memory, turned into bytes or files and read back, then compared pixel by
// pixel with what was painted. Failure shows as a null picture, a false result or an empty byte
// array, so the tests check for these before they look at pixels. In the mask, grey 0 is opaque
// and 255 fully transparent, the reverse of an image's alpha.
class tst_Picture : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newPictureSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("made");
        const int big = std::numeric_limits<int32_t>::max();
        QTest::newRow("one pixel") << 1 << 1 << true;
        QTest::newRow("zero width") << 0 << 10 << false;
        QTest::newRow("zero height") << 10 << 0 << false;
        QTest::newRow("negative width") << -5 << 10 << false;
        QTest::newRow("negative height") << 10 << -1 << false;
        // Each side is an ordinary int, but the product is 10^10 pixels, more than 32 bits can
        // count.
        QTest::newRow("far too large") << 100000 << 100000 << false;
        QTest::newRow("largest Int32") << big << big << false;
        // At four bytes a pixel this single row is longer than an int32 can express, although the
        // pixel count still fits.
        QTest::newRow("overflowing row") << big << 1 << false;
    }
    void newPictureSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, made);
        const auto picture = Picture::NewPicture(width, height, 32);
        // A refused size gives null, so the rows that expect a refusal must end here, before the
        // picture is used.
        QCOMPARE(picture != nullptr, made);
        if (!picture)
            return;
        QCOMPARE(picture->Width(), width);
        QCOMPARE(picture->Height(), height);
        QVERIFY(picture->hasMask());
        // A new picture starts white and, with mask grey 0, fully opaque.
        QCOMPARE(picture->image().pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(maskGrey(picture, 0, 0), 0);
    }

    void jpegBytes()
    {
        const auto picture = sample();
        const QByteArray best = picture->ToFileBytes("JPEG", 1024);
        // A JPEG stream begins with the start-of-image marker, the bytes FF D8.
        QVERIFY(best.startsWith("\xFF\xD8"));
        // The scale runs the right way: the top quality needs more bytes than the bottom.
        QVERIFY(best.size() > picture->ToFileBytes("JPEG", 0).size());

        const auto back = Picture::FromFileBytes(best);
        QVERIFY(back);
        QCOMPARE(back->Width(), 32);
        QCOMPARE(back->Height(), 16);
        QVERIFY(!back->hasMask()); // JPEG has no alpha; callers store the mask on its own
        const QRgb left = back->image().pixel(4, 8);
        // JPEG is lossy, so the colour is only held to bounds, and column 4 is far enough from the
        // border at 16 not to pick up blue.
        QVERIFY(qRed(left) > 240 && qBlue(left) < 16);

        // The mask travels as a picture of its own, as the project file stores it.
        const auto mask = Picture::FromFileBytes(picture->Mask()->ToFileBytes("JPEG", 1024));
        QVERIFY(mask);
        // Column 20 was painted with grey 20 * 8 = 160; the margin of 8 allows for the JPEG loss.
        QVERIFY(qAbs(qGray(mask->image().pixel(20, 8)) - 160) <= 8);
    }

    void undecodableBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture at all");
        const QByteArray jpeg = sample()->ToFileBytes("JPEG", 1024);
        // Twenty bytes begin like a JPEG but end before any coded pixels, so recognising the
        // format must not be enough to return a picture.
        QTest::newRow("truncated JPEG") << jpeg.left(20);
    }
    void undecodableBytes()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!Picture::FromFileBytes(bytes));
    }

    void pngAlphaBecomesMask()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // This format holds colours that are not premultiplied, so setPixel stores the same red,
        // green and blue even at the lowest alpha. The 256 columns cover each alpha value once.
        QImage gradient(256, 2, QImage::Format_ARGB32);
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 2; ++y)
                gradient.setPixel(x, y, qRgba(10, 200, 30, x));
        const QString path = dir.filePath("gradient.png");
        QVERIFY(gradient.save(path, "PNG"));

        const auto masked = Picture::OpenAsPictureWithMask(path);
        QVERIFY(masked);
        QVERIFY(masked->hasMask());
        // Alpha and mask run in opposite directions: column 0 has alpha 0 and grey 255, column 255
        // has alpha 255 and grey 0. One step of rounding is allowed.
        for (int x = 0; x < 256; ++x)
            QVERIFY2(qAbs(maskGrey(masked, x, 1) - (255 - x)) <= 1, qPrintable(QString::number(x)));
        // Column 200 is partly transparent, yet the image keeps its full colour; the transparency
        // is held in the mask alone.
        QCOMPARE(masked->image().pixel(200, 0), qRgb(10, 200, 30));

        // The plain reader gives no mask: transparency is laid on white.
        const auto plain = Picture::OpenAsPicture(path);
        QVERIFY(plain);
        QVERIFY(!plain->hasMask());
        // Alpha 0 leaves only the white ground, and alpha 255 in the last column leaves only the
        // colour.
        QCOMPARE(plain->image().pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(plain->image().pixel(255, 0), qRgb(10, 200, 30));
    }

    void pngRoundTripKeepsMask()
    {
        QTemporaryDir dir;
        const auto picture = sample();
        const QString path = dir.filePath("sample.png");
        QVERIFY(picture->SavePNG(path));
        const auto back = Picture::OpenAsPictureWithMask(path);
        QVERIFY(back);
        // The outer columns and the two beside the colour border, with mask greys 0, 120, 128 and
        // 248.
        for (int x : { 0, 15, 16, 31 }) {
            QCOMPARE(maskGrey(back, x, 3), maskGrey(picture, x, 3));
            // Colours under a fully transparent pixel need not survive; the others must.
            if (maskGrey(picture, x, 3) < 255)
                QCOMPARE(back->image().pixel(x, 3), picture->image().pixel(x, 3));
        }
    }

    // Painting blends premultiplied colours; files keep the colours themselves, even nearly transparent ones.
    void paintedPremultipliedSavedAsIs()
    {
        const auto picture = Picture::NewPicture(2, 1);
        picture->Graphics().setForeColor(QColor(200, 100, 50));
        picture->Graphics().FillRect(0, 0, 2, 1);
        picture->Mask()->Graphics().setForeColor(QColor(250, 250, 250));
        // Only pixel 0 becomes nearly transparent; pixel 1 keeps the opaque mask and serves as the
        // comparison.
        picture->Mask()->Graphics().FillRect(0, 0, 1, 1);
        const QImage painted = picture->toImage();
        QCOMPARE(painted.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(painted.pixelColor(1, 0), QColor(200, 100, 50));
        // Mask grey 250 becomes alpha 255 - 250 = 5.
        QCOMPARE(qAlpha(painted.pixel(0, 0)), 5);

        QImage saved;
        QVERIFY(saved.loadFromData(picture->ToFileBytes("PNG", 1024), "PNG"));
        // Going through premultiplied colours would show here: at alpha 5, red 200 is stored as 4
        // and comes back as 204. An exact 200 means the saved colour did not take that way.
        QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgba(200, 100, 50, 5));
    }

    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // written as is; empty means no file
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("opensWithMask");
        const QByteArray jpeg = sample()->ToFileBytes("JPEG", 1024);
        QTest::newRow("JPEG") << "a.jpg" << jpeg << true << false;
        // The ending of the name does not decide: the plain reader goes by the content, and the
        // mask reader refuses a JPEG under either name.
        QTest::newRow("JPEG named .png is no PNG") << "a.png" << jpeg << true << false;
        QTest::newRow("missing file") << "none.png" << QByteArray() << false << false;
        QTest::newRow("garbage") << "bad.gif" << QByteArray("GIF89a garbage") << false << false;
    }
    void files()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QFETCH(bool, opensWithMask);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (!content.isEmpty()) {
            // The file object lives only in this block, so its destructor has flushed and closed
            // the file before the readers open it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(Picture::OpenAsPicture(path) != nullptr, opens);
        QCOMPARE(Picture::OpenAsPictureWithMask(path) != nullptr, opensWithMask);
    }

    // The program's own pictures are read with the format their name gives; one whose content is of
    // another format is still read, as any file is.
    void filesOfAGivenFormat_data()
    {
        QTest::addColumn<QByteArray>("written"); // the content's format; empty means no file, "junk" garbage
        QTest::addColumn<QByteArray>("format"); // the format the reader is told
        QTest::addColumn<bool>("opens");
        QTest::newRow("PNG") << QByteArray("png") << QByteArray("png") << true;
        QTest::newRow("BMP") << QByteArray("bmp") << QByteArray("bmp") << true;
        QTest::newRow("TIFF") << QByteArray("tiff") << QByteArray("tiff") << true;
        QTest::newRow("PNG told TIFF") << QByteArray("png") << QByteArray("tiff") << true;
        QTest::newRow("BMP told PNG") << QByteArray("bmp") << QByteArray("png") << true;
        QTest::newRow("missing file") << QByteArray() << QByteArray("png") << false;
        QTest::newRow("garbage") << QByteArray("junk") << QByteArray("gif") << false;
    }
    void filesOfAGivenFormat()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, format);
        QFETCH(bool, opens);
        // TIFF support comes from a plugin that not every Qt installation has, so such a row is
        // skipped and not failed. "junk" is no format name and has to be let through first.
        if (!written.isEmpty() && written != "junk" && !QImageWriter::supportedImageFormats().contains(written))
            QSKIP("this Qt writes no such file");
        QTemporaryDir dir;
        // The name follows the format the reader is told, not the one written: "PNG told TIFF"
        // puts PNG content into picture.tiff.
        const QString path = dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format));
        if (written == "junk") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("GIF89a but nothing after");
        } else if (!written.isEmpty()) {
            // An opaque format, so no transparency has to be laid on white and the pixels can be
            // compared exactly.
            QImage image(8, 4, QImage::Format_RGB32);
            image.fill(Qt::white);
            // The diagonal gives each row its own mark. A picture read upside down would have
            // white at (2, 2), where the last check expects blue 10 * 2 = 20.
            for (int x = 0; x < 4; ++x)
                image.setPixel(x, x, qRgb(200, 30, 10 * x));
            // The format is passed explicitly because the writer would otherwise choose it by the
            // file's ending, which differs in the mismatched rows.
            QImageWriter writer(path, written);
            QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
        }
        const std::shared_ptr<Picture> read = Picture::OpenAsPicture(path, format);
        QCOMPARE(read != nullptr, opens);
        if (!opens)
            return;
        const std::shared_ptr<Picture> detected = Picture::OpenAsPicture(path);
        QVERIFY(detected);
        // Being told a format, right or wrong, must not change a pixel compared with letting the
        // reader find it out.
        QCOMPARE(read->image(), detected->image());
        QCOMPARE(read->image().pixel(2, 2), qRgb(200, 30, 20));
    }

    void saving()
    {
        QTemporaryDir dir;
        const auto picture = sample();
        const QString jpegPath = dir.filePath("out.jpg");
        QVERIFY(picture->SaveAsJPEG(jpegPath, 75));
        QFile jpeg(jpegPath);
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        QVERIFY(jpeg.read(2) == QByteArray("\xFF\xD8"));
        QCOMPARE(Picture::OpenAsPicture(jpegPath)->Width(), 32);

        // An unwritable place reports failure and leaves nothing behind.
        const QString nowhere = dir.filePath("missing/folder/out");
        QVERIFY(!picture->SaveAsJPEG(nowhere + ".jpg", 100));
        QVERIFY(!picture->SavePNG(nowhere + ".png"));
        QVERIFY(!QFile::exists(nowhere + ".png"));
        // An unknown format is reported by an empty array, which is how a caller tells that
        // nothing was encoded.
        QVERIFY(picture->ToFileBytes("NOSUCHFORMAT", 1024).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below; without it the meta-object code would be missing when linking.
PW_TEST_MAIN(tst_Picture)
#include "tst_Picture.moc"
