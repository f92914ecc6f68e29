// The reading begun early at start-up: a decoder read on its own thread leaves the pictures read later on the
// main thread as they are, whatever it met (a picture, a missing or broken file), and waiting ends every
// reading begun, fonts included, however often it is asked.
#include "framework/Picture.h"
#include "framework/StartUpReading.h"
#include "support/TestMain.h"

#include <QFile>
#include <QFontDatabase>
#include <QImageWriter>
#include <QTemporaryDir>

class tst_StartUpReading : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void laterReadsAreUnchanged_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QByteArray>("content"); // "picture", "missing", "text" or "cut"
        QTest::newRow("a TIFF") << QByteArray("tiff") << QByteArray("picture");
        QTest::newRow("a PNG") << QByteArray("png") << QByteArray("picture");
        QTest::newRow("a missing TIFF") << QByteArray("tiff") << QByteArray("missing");
        QTest::newRow("text named TIFF") << QByteArray("tiff") << QByteArray("text");
        QTest::newRow("a TIFF cut short") << QByteArray("tiff") << QByteArray("cut");
    }

    void laterReadsAreUnchanged()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, content);
        if (!QImageWriter::supportedImageFormats().contains(format))
            QSKIP("no writer for the format");
        QTemporaryDir folder;
        QImage source(13, 7, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgb(x * 19, y * 36, 200));
        }
        const QString early = folder.filePath(QStringLiteral("early.") + QString::fromLatin1(format));
        const QString later = folder.filePath(QStringLiteral("later.") + QString::fromLatin1(format));
        QVERIFY(source.save(later, format.constData()));
        if (content == "picture")
            QVERIFY(source.save(early, format.constData()));
        QFile file(early);
        if (content == "text") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture at all");
            file.close();
        } else if (content == "cut") {
            QFile whole(later);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(whole.read(whole.size() / 2));
            file.close();
        }

        StartUpReading::startFonts();
        StartUpReading::startDecoder(early, format);
        StartUpReading::wait();
        StartUpReading::wait();

        const std::shared_ptr<Picture> read = Picture::OpenAsPicture(later, format);
        QVERIFY(read);
        QCOMPARE(read->image().convertToFormat(QImage::Format_RGB32), source);
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

PW_TEST_MAIN(tst_StartUpReading)
#include "tst_StartUpReading.moc"
