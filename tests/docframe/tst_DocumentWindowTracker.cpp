// The front document window: focus moving between document windows deactivates one and activates the
// other; floating tool windows and a document's own sheets leave the front document as it is; any other
// window takes the front away; a closing front document is deactivated.
#include "DocFrameFixture.h"
#include "docframe/DocumentWindowTracker.h"

class tst_DocumentWindowTracker : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<DocFrame::Session> mSession;
    QStringList log; // outlives the windows that write to it

protected:
    void initTest() override { mSession = std::make_unique<DocFrame::Session>(); }

    void cleanupTest() override { mSession.reset(); }

private Q_SLOTS:
    void focusMovesTheFrontDocument()
    {
        log.clear();
        TestDocWindow* a = DocFrame::newWindow(QStringLiteral("A"));
        TestDocWindow* b = DocFrame::newWindow(QStringLiteral("B"));
        a->sharedLog = &log;
        b->sharedLog = &log;
        DocumentWindowTracker& tracker = Service<DocumentWindowTracker>::get();

        DocFrame::activate(a);
        QCOMPARE(tracker.front(), a);
        QCOMPARE(log.last(), QStringLiteral("A: Activate"));
        log.clear();

        QWidget inspector(nullptr, Qt::Tool);
        DocFrame::activate(&inspector);
        QCOMPARE(tracker.front(), a);

        DocFrame::activate(b);
        QCOMPARE(log, QStringList({ QStringLiteral("A: Deactivate"), QStringLiteral("B: Activate") }));

        // A sheet on the front document leaves it in front.
        QDialog sheet(b);
        sheet.setWindowModality(Qt::WindowModal);
        DocFrame::activate(&sheet);
        QCOMPARE(tracker.front(), b);
        sheet.hide();

        // Another kind of window takes the front away.
        log.clear();
        QWidget preferences;
        DocFrame::activate(&preferences);
        QCOMPARE(tracker.front(), nullptr);
        QCOMPARE(log, QStringList { QStringLiteral("B: Deactivate") });

        DocFrame::activate(a);
        log.clear();
        a->close();
        QCOMPARE(log.first(), QStringLiteral("A: CancelClose"));
        QVERIFY(log.contains(QStringLiteral("A: Deactivate")));
        QCOMPARE(tracker.front(), nullptr);
    }
};

PW_TEST_MAIN(tst_DocumentWindowTracker)
#include "tst_DocumentWindowTracker.moc"
