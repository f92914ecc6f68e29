// Resources found by name in the resource folder, opened as pictures; a missing one tells the user,
// asks to quit and still gives a blank picture.
#include "core/ApplicationIdentity.h"
#include "core/Resources.h"
#include "framework/Seams.h"
#include "platform/MainBundle.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

class TestIdentity final : public ApplicationIdentity {
public:
    QString ApplicationIdentifier() const override { return QStringLiteral("net.plotweave.Plotweave"); }
    QString ApplicationName() const override { return QStringLiteral("Plotweave"); }
};

class tst_Resources : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;

    QString resource(const QString& name) const { return mDir.filePath(name); }

    // The whole message for one missing file. Only the name varies, so each test can check which
    // of its files was reported.
    static QString missingMessage(const QString& name)
    {
        return QStringLiteral("Plotweave could not locate some important resource files.\n\nThe file ") + name
            + QStringLiteral(" could not be found within the bundle. This may be the case if you made changes to "
                             "the application bundle or did not download from https://plotweave.net. Try "
                             "downloading the application again from https://plotweave.net/products.php. The "
                             "application will now quit.");
    }

protected:
    void initTest() override
    {
        Service<ApplicationIdentity>::install(std::make_unique<TestIdentity>());
        MainBundle::setResourcesFolder(mDir.path());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QImage button(4, 3, QImage::Format_RGB32);
        button.fill(QColor(10, 20, 30));
        // The format is given by hand because Qt has no GIF writer. The file holds PNG data under
        // a .gif name, so it opens only if the reader goes by content and not by the ending.
        QVERIFY(button.save(resource(QStringLiteral("Button.gif")), "PNG"));
        // Smaller than the 4 by 3 button, so that the part it does not cover can be checked.
        QImage mask(2, 2, QImage::Format_RGB32);
        mask.fill(Qt::white);
        QVERIFY(mask.save(resource(QStringLiteral("ButtonMask.png"))));
        QImage icon(5, 6, QImage::Format_ARGB32);
        // Alpha 55 is neither end of the range, so a mask made from it shows whether the value was
        // kept or turned round.
        icon.fill(QColor(200, 0, 0, 55));
        QVERIFY(icon.save(resource(QStringLiteral("Icon.png"))));
        // This file is found by name but cannot be decoded, a different case from a missing one.
        QFile broken(resource(QStringLiteral("broken.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
    }
    void fileByName()
    {
        QCOMPARE(
            Resources::GetFile(QStringLiteral("Icon.png")).absoluteFilePath(), resource(QStringLiteral("Icon.png")));
        // Text after a second period plays no part in the lookup.
        QCOMPARE(Resources::GetFile(QStringLiteral("Icon.png.old")).absoluteFilePath(),
            resource(QStringLiteral("Icon.png")));
        QCOMPARE(Resources::GetResourceFolder().absoluteFilePath(), mDir.path());
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
    }

    void pictureWithAndWithoutMask()
    {
        // An empty mask name means that no mask is wanted. It is not looked up and reported as
        // missing.
        const std::shared_ptr<Picture> plain = Resources::GetPicture(QStringLiteral("Button.gif"), QString());
        QVERIFY(plain);
        QCOMPARE(plain->Width(), 4);
        QCOMPARE(plain->Height(), 3);
        QVERIFY(!plain->hasMask());
        QCOMPARE(plain->image().pixelColor(1, 1), QColor(10, 20, 30));

        // The white 2 by 2 mask is drawn from the top left corner at its own size.
        const std::shared_ptr<Picture> masked
            = Resources::GetPicture(QStringLiteral("Button.gif"), QStringLiteral("ButtonMask.png"));
        QVERIFY(masked && masked->hasMask());
        const QImage mask = masked->Mask()->image();
        // The first two points lie inside the 2 by 2 mask and are white. The next two lie outside
        // it but within the 4 by 3 picture, and stay black.
        QCOMPARE(qGray(mask.pixel(0, 0)), 255);
        QCOMPARE(qGray(mask.pixel(1, 1)), 255);
        QCOMPARE(qGray(mask.pixel(2, 0)), 0);
        QCOMPARE(qGray(mask.pixel(3, 2)), 0);
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
    }

    void pngWithAlphaMask()
    {
        const std::shared_ptr<Picture> icon = Resources::GetPNGPicture(QStringLiteral("Icon.png"));
        QVERIFY(icon && icon->hasMask());
        QCOMPARE(icon->Width(), 5);
        QCOMPARE(icon->Height(), 6);
        // The mask is the alpha turned round: 255 - 55 gives 200.
        QCOMPARE(qGray(icon->Mask()->image().pixel(2, 2)), 255 - 55);
    }

    // A file that is there but holds no picture is not reported. GetPNGPicture gives a 10 by 10
    // picture for it, while GetPicture gives null, which callers have to check for.
    void unreadable()
    {
        const std::shared_ptr<Picture> png = Resources::GetPNGPicture(QStringLiteral("broken.png"));
        QVERIFY(png);
        QCOMPARE(png->Width(), 10);
        QCOMPARE(png->Height(), 10);
        QVERIFY(!Resources::GetPicture(QStringLiteral("broken.png"), QString()));
        QVERIFY(TestSupport::dialogs().messages.isEmpty());
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());
    }

    void missing_data()
    {
        QTest::addColumn<bool>("png");
        QTest::newRow("picture") << false;
        QTest::newRow("png picture") << true;
    }
    void missing()
    {
        QFETCH(bool, png);
        const QString name = QStringLiteral("Missing.tiff");
        // The mask named here does exist, so the one message expected below must be about the
        // picture.
        const std::shared_ptr<Picture> picture
            = png ? Resources::GetPNGPicture(name) : Resources::GetPicture(name, QStringLiteral("Icon.png"));
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { missingMessage(name) });
        QCOMPARE(TestSupport::desktop().quitRequests, QList<int> { 0 });
        QVERIFY(picture);
        // The blank picture is 32 by 32, so callers get something to draw with until the program
        // ends.
        QCOMPARE(picture->Width(), 32);
        QCOMPARE(picture->Height(), 32);
        // Asked only after the counts are checked, because GetFile itself asks to quit when the
        // file is missing.
        QVERIFY(!Resources::GetFile(name).exists());
    }

    // A missing mask is reported just like a missing picture, but the picture that was found is
    // still returned, with its own width of 4.
    void missingMask()
    {
        const std::shared_ptr<Picture> picture
            = Resources::GetPicture(QStringLiteral("Button.gif"), QStringLiteral("NoMask.png"));
        QCOMPARE(TestSupport::dialogs().messageTexts(), QStringList { missingMessage(QStringLiteral("NoMask.png")) });
        QCOMPARE(TestSupport::desktop().quitRequests, QList<int> { 0 });
        QVERIFY(picture);
        QCOMPARE(picture->Width(), 4);
    }

    // The Qt desktop this time: a resource missing before the event loop runs ends the program as soon
    // as the loop starts, with status 0. Last here, since it runs the application's loop.
    void missingBeforeTheEventLoopEndsTheProgram()
    {
        Service<Desktop>::install(nullptr);
        QVERIFY(!Resources::GetFile(QStringLiteral("Missing.tiff")).exists());
        // Keeps the test from hanging. If the request to quit were lost, this timer would end the
        // loop after five seconds with -1, and the comparison with 0 would fail.
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
        stuck.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

PW_TEST_MAIN(tst_Resources)
#include "tst_Resources.moc"
