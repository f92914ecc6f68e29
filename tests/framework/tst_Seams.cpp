// The seams answer through the fakes in tests.
#include "framework/Seams.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

class tst_Seams : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void dialogsAnswerFromTheQueue()
    {
        FakeDialogs& d = TestSupport::dialogs();
        d.messageAnswers.enqueue(MessageAnswer::Cancel);
        MessageRequest r;
        r.message = QStringLiteral("Save changes?");
        r.cancelVisible = true;
        QCOMPARE(Seams::dialogs().showMessage(r), MessageAnswer::Cancel);
        Seams::dialogs().msgBox(QStringLiteral("Done"));
        QCOMPARE(d.messageTexts(), (QStringList { QStringLiteral("Save changes?"), QStringLiteral("Done") }));

        d.fileAnswers.enqueue(QStringLiteral("/tmp/a.png"));
        QCOMPARE(Seams::dialogs().chooseOpenFile({}), QStringLiteral("/tmp/a.png"));
        QCOMPARE(Seams::dialogs().chooseOpenFile({}), QString()); // empty queue: cancelled
        QCOMPARE(Seams::dialogs().popupMenu({ MenuEntry { QStringLiteral("Cut") } }, QPoint(1, 2)), -1);
        QCOMPARE(Seams::dialogs().pickColor(Qt::red, QString()), std::nullopt);
        Seams::dialogs().beep();
        QCOMPARE(d.beeps, 1);
    }

    void clockAndInputAreScripted()
    {
        TestSupport::clock().now = 500;
        TestSupport::input().shift = true;
        QCOMPARE(Seams::clock().ticks(), int64_t(500));
        QVERIFY(Seams::input().shiftDown());
        Seams::helpTags().showTag(1, 2, QStringLiteral("Width: 20"));
        Seams::helpTags().showTag(1, 2, QString());
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
    }
};

PW_TEST_MAIN(tst_Seams)
#include "tst_Seams.moc"
