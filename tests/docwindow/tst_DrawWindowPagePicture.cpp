// A page opened in a map window whose picture file must not be read as it stands (a pipe, a link to a
// device, a file over the size limit, a picture of too many pixels): the map opens without the picture,
// one message says why, and the window goes on working.
#include "support/BadFiles.h"
#include "support/DrawWindowFixture.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <optional>

using namespace TestSupport;

class tst_DrawWindowPagePicture : public TestSupport::TestCase {
    Q_OBJECT
private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;

protected:
    void initTest() override { window = startDrawWindowTest(log); }
    void cleanupTest() override { endDrawWindowTest(window); }

private Q_SLOTS:
    void aRefusedPagePictureIsToldAndTheMapOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        addRefusedPictureRows();
        QTest::newRow("a picture that is fine") << "good"
                                                << "";
    }
    void aRefusedPagePictureIsToldAndTheMapOpens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("plan.bmp"));
        std::optional<GuardedFifo> fifo;
        if (kind == QLatin1String("good")) {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(picture, "BMP"));
        } else
            QVERIFY(makeRefusedPicture(picture, kind, fifo));
        const QString page = folder.filePath(QStringLiteral("plan.html"));
        QVERIFY(writeFile(page,
            "<html><body><img src=\"plan.bmp\" usemap=\"#plan\"><map name=\"plan\">"
            "<area shape=\"rect\" coords=\"1,2,30,20\" href=\"a.html\"></map></body></html>"));

        window->RestoreItem(QFileInfo(page));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window && !window->hasClosed());
        QCOMPARE(window->canvas()->shapes().size(), size_t(1));
        QCOMPARE(window->canvas()->GetName(), QStringLiteral("plan"));
        if (fifo)
            QVERIFY(!fifo->readerWasBlocked());
        if (reason.isEmpty()) {
            QVERIFY(dialogs().messages.isEmpty());
            QVERIFY(window->canvas()->GetBackPicture());
            return;
        }
        QVERIFY(!window->canvas()->GetBackPicture());
        QCOMPARE(dialogs().messages.size(), 1);
        QCOMPARE(dialogs().messages.first().message,
            QStringLiteral(
                "The picture of the page \u201Cplan.html\u201D could not be opened; the map opens without it."));
        QVERIFY2(dialogs().messages.first().explanation.contains(reason),
            qPrintable(dialogs().messages.first().explanation));
        // Nothing to undo, not modified, and the window takes the next edit.
        QVERIFY(!window->Modified());
        window->canvas()->SetBackDrop(Picture::NewPicture(40, 30));
        QVERIFY(window->Modified());
    }
};

PW_TEST_MAIN(tst_DrawWindowPagePicture)
#include "tst_DrawWindowPagePicture.moc"
