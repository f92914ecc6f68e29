// The pictures of a project across saves, through the window with real keys: a background, a roll-over
// picture and their masks that were not changed go back into the file as the bytes they were read with, however
// often the project is opened and saved; only a picture that was drawn into is encoded again.
#include "framework/Base64Lines.h"
#include "framework/Graphics.h"
#include "framework/Xml.h"
#include "support/DrawWindowFixture.h"
#include "support/FileWindowFixture.h"
#include "support/Files.h"
#include "support/MenuTesting.h"
#include "support/Shapes.h"
#include "support/TestMain.h"

#include <QImage>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// A picture with the fine detail of a photograph, where every new JPEG encoding loses a little; its alpha runs
// from opaque at the left to transparent at the right, with noise, so its mask has detail too.
std::shared_ptr<Picture> photo(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = std::clamp(255 - 255 * x / width + int(random.bounded(61)) - 30, 0, 255);
            image.setPixel(x, y,
                qRgba((x * 7 + int(random.bounded(90))) % 256, (y * 5 + int(random.bounded(90))) % 256,
                    int(random.bounded(256)), alpha));
        }
    }
    return Picture::fromImage(image);
}

// The text of each stored picture in the project file, by element name.
QMap<QString, QString> storedPictures(const QString& file)
{
    QMap<QString, QString> pictures;
    const QDomDocument document = Xml::load(QString::fromUtf8(fileBytes(file)));
    const QDomElement map = document.documentElement().firstChildElement(QStringLiteral("shapes"));
    for (const QString& name : { QStringLiteral("backgroundimage"), QStringLiteral("backgroundimageMask") })
        pictures.insert(name, map.firstChildElement(name).text());
    const QDomElement shape = map.firstChildElement(QStringLiteral("shape"));
    for (const QString& name : { QStringLiteral("pMouseOver"), QStringLiteral("pMouseOverMask") })
        pictures.insert(name, shape.firstChildElement(name).text());
    return pictures;
}

}

class tst_DrawWindowProjectPictures : public TestSupport::FileWindowTest {
    Q_OBJECT
private:
    QString project;

    // A project whose background and roll-over picture are new photographs with masks, saved once (the first
    // encoding); the text of its pictures.
    QMap<QString, QString> saveNewProject()
    {
        auto* window = new WNDDrawWindow;
        window->Constructor();
        windows << window;
        DrawingCanvas& canvas = *window->canvas();
        canvas.SetBackDrop(photo(160, 120, 1));
        const auto shape = canvas.CreateNewShape(QStringLiteral("RECT"), 10, 10, true, false);
        setBounds(*shape, QRect(10, 10, 50, 40));
        shape->pMouseOver = photo(48, 36, 2);
        shape->outUseImages = true;
        dialogs().fileAnswers.enqueue(project);
        if (window->AskSaveAs())
            return {};
        return storedPictures(project);
    }

    // The project opened in a window in front, its shape selected; nullptr when it did not open.
    WNDDrawWindow* reopened()
    {
        QPointer<WNDDrawWindow> window = new WNDDrawWindow;
        window->Constructor();
        windows << window;
        window->RestoreItem(QFileInfo(project));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window || window->hasClosed() || !showActive(window))
            return nullptr;
        window->canvas()->SelectShape(0);
        return window;
    }

    // The user's change and Ctrl+S: the shape goes a pixel to the right and the project is saved over.
    static bool moveAndSave(WNDDrawWindow& window)
    {
        window.canvas()->setFocus();
        QTest::keyClick(window.canvas(), Qt::Key_Right);
        if (!window.Modified())
            return false;
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        return !window.Modified();
    }

protected:
    void initTest() override
    {
        FileWindowTest::initTest();
        project = folder->filePath(QStringLiteral("plan.zplw"));
    }

private Q_SLOTS:
    void savingAgainKeepsEveryPictureByteForByte()
    {
        const QMap<QString, QString> first = saveNewProject();
        for (const QString& text : first)
            QVERIFY(!text.isEmpty());
        for (int save = 2; save <= 3; ++save) {
            WNDDrawWindow* window = reopened();
            QVERIFY(window);
            QVERIFY(moveAndSave(*window));
            QCOMPARE(window->canvas()->GetShape(0)->GetPointsForXML(), QStringLiteral("%1,10,50,40").arg(9 + save));
            const QMap<QString, QString> now = storedPictures(project);
            for (auto it = first.cbegin(); it != first.cend(); ++it)
                QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key() + QStringLiteral(" changed")));
            delete window;
        }
    }

    // Drawing goes into the very picture the shape and the canvas hold; what was drawn into is new.
    void aPictureDrawnIntoIsEncodedAgain_data()
    {
        QTest::addColumn<QString>("drawnInto");
        for (const char* name : { "backgroundimage", "backgroundimageMask", "pMouseOver", "pMouseOverMask" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void aPictureDrawnIntoIsEncodedAgain()
    {
        QFETCH(QString, drawnInto);
        const QMap<QString, QString> first = saveNewProject();
        WNDDrawWindow* window = reopened();
        QVERIFY(window);
        const std::shared_ptr<Picture> background = window->canvas()->GetBackPicture();
        const std::shared_ptr<Picture> rollOver = window->canvas()->GetShape(0)->pMouseOver;
        QVERIFY(background && rollOver && background->hasMask() && rollOver->hasMask());
        const std::map<QString, std::shared_ptr<Picture>> pictures {
            { QStringLiteral("backgroundimage"), background },
            { QStringLiteral("backgroundimageMask"), background->Mask() },
            { QStringLiteral("pMouseOver"), rollOver },
            { QStringLiteral("pMouseOverMask"), rollOver->Mask() },
        };
        ::Graphics& graphics = pictures.at(drawnInto)->Graphics();
        graphics.setForeColor(QColor(255, 255, 255));
        graphics.FillRect(0, 0, 8, 8);
        QVERIFY(moveAndSave(*window));

        const QMap<QString, QString> now = storedPictures(project);
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QCOMPARE(now.value(it.key()) != it.value(), it.key() == drawnInto);
        const QImage written = QImage::fromData(Base64Lines::decode(now.value(drawnInto)));
        QVERIFY(qGray(written.pixel(3, 3)) > 243);
    }
};

PW_TEST_MAIN(tst_DrawWindowProjectPictures)
#include "tst_DrawWindowProjectPictures.moc"
