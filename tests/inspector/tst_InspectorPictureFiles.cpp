// A roll-over picture chosen in the inspector's wells is read under the rule of every picture the user names:
// a pipe, a link to a device, a file over the size limit and a picture of too many pixels are refused with
// a message that says why, the shape and the well keep what they had, and the inspector goes on working.
#include "controls/DropCanvas.h"
#include "controls/tabs/Tabs.h"
#include "support/BadFiles.h"
#include "support/Files.h"
#include "support/InspectorFixture.h"
#include "support/TestMain.h"

#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <optional>

using namespace TestSupport;

class tst_InspectorPictureFiles : public TestSupport::InspectorTest {
    Q_OBJECT
private Q_SLOTS:
    void aRefusedPictureFileSaysWhyAndChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        addRefusedPictureRows();
        QTest::newRow("just over 100 megapixels") << "over"
                                                  << "at most 100 million pixels";
    }
    void aRefusedPictureFileSaysWhyAndChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        WNDDrawWindow* window = fixture.newMap({ "A" });
        window->canvas()->setImageMapType(1); // an effects map: the Effects tab asks nothing
        window->canvas()->SelectShape(0);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        QTest::mouseClick(inspector->Tabs1, Qt::LeftButton, {}, QPoint(120, 12));
        QCOMPARE(inspector->PagePanel1->currentIndex(), 1);
        const std::shared_ptr<sItem> shape = window->canvas()->GetShape(0);

        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("x.png"));
        std::optional<GuardedFifo> fifo;
        if (kind == QLatin1String("over"))
            QVERIFY(writeFile(picture, pixelBombPng(10001, 10000)));
        else
            QVERIFY(makeRefusedPicture(picture, kind, fifo));

        dialogs().fileAnswers.enqueue(picture);
        QTest::mouseClick(inspector->PicOver, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(dialogs().messages.first().message, QStringLiteral("The selected picture could not be opened"));
        QVERIFY2(dialogs().messages.first().explanation.contains(reason),
            qPrintable(dialogs().messages.first().explanation));
        QVERIFY(!inspector->PicOver->GetPicture());
        QVERIFY(!shape->pMouseOver);
        if (fifo)
            QVERIFY(!fifo->readerWasBlocked());

        // Still answering: the next picture chosen is taken.
        const QString good = folder.filePath(QStringLiteral("good.png"));
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QVERIFY(image.save(good));
        dialogs().fileAnswers.enqueue(good);
        QTest::mouseClick(inspector->PicOver, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(inspector->PicOver->GetPicture());
        QVERIFY(shape->pMouseOver);
        QCOMPARE(shape->pMouseOver->Width(), 12);
        QCOMPARE(dialogs().messages.size(), 1);
    }

    void thePixelMessageNamesTheSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("message"); // "" for none
        QTest::newRow("16,000 x 16,000, in the user's numbers")
            << 16000 << 16000
            << "The picture is 16,000 × 16,000 pixels; this program opens pictures of at most 100 million pixels.";
        QTest::newRow("one row over the limit")
            << 10000 << 10001
            << "The picture is 10,000 × 10,001 pixels; this program opens pictures of at most 100 million pixels.";
        // The header alone decides: 100 megapixels exactly pass (the data then stops short, so no picture
        // comes of it, and a file that is no picture is ignored without a word).
        QTest::newRow("exactly the limit") << 10000 << 10000 << "";
    }
    void thePixelMessageNamesTheSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, message);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        WNDDrawWindow* window = fixture.newMap({ "A" });
        window->canvas()->setImageMapType(1);
        window->canvas()->SelectShape(0);
        WNDInspector* inspector = InspectorFixture::showInspector(window);
        QTest::mouseClick(inspector->Tabs1, Qt::LeftButton, {}, QPoint(120, 12));
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("big.png"));
        QVERIFY(writeFile(picture, pixelBombPng(quint32(width), quint32(height))));
        dialogs().fileAnswers.enqueue(picture);
        QTest::mouseClick(inspector->PicDown, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(dialogs().fileRequests.size(), 1);
        QCOMPARE(dialogs().messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(dialogs().messages.first().explanation, message);
        QVERIFY(!inspector->PicDown->GetPicture());
    }
};

PW_TEST_MAIN(tst_InspectorPictureFiles)
#include "tst_InspectorPictureFiles.moc"
