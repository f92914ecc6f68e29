// The generic value change: which of its forms fill which fields.
#include "support/TestMain.h"
#include "undo/ChangeAction.h"

// Builds a ChangeAction through each of its constructor forms and checks the position, the old
// value and the new value, where a field that was not given must stay at 0 or an invalid QVariant.
// Changed() is then called with one value and with three, to show which fields each form
// overwrites.
class tst_ChangeAction : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void forms()
    {
        // Nothing here is undone, so the actions need no real provider.
        UndoProvider* sender = nullptr;
        const ChangeAction bare(sender);
        QCOMPARE(bare.ClassName(), QStringLiteral("ChangeAction"));
        QVERIFY(!bare.oldContents.isValid());
        QVERIFY(!bare.newContents.isValid());
        QCOMPARE(bare.pos, 0);

        ChangeAction one(sender, QVariant(7));
        QCOMPARE(one.oldContents, QVariant(7));
        QVERIFY(!one.newContents.isValid());
        QCOMPARE(one.pos, 0);
        one.Changed(QVariant(9)); // overwrites the old value, never the new one
        QCOMPARE(one.oldContents, QVariant(9));
        QVERIFY(!one.newContents.isValid());

        const ChangeAction placed(sender, 3, QVariant(QStringLiteral("a")));
        QCOMPARE(placed.pos, 3);
        QCOMPARE(placed.oldContents, QVariant(QStringLiteral("a")));
        QVERIFY(!placed.newContents.isValid());

        ChangeAction both(sender, 2, QVariant(1), QVariant(5));
        QCOMPARE(both.pos, 2);
        QCOMPARE(both.oldContents, QVariant(1));
        QCOMPARE(both.newContents, QVariant(5));
        // The long form replaces all three fields at once: 2, 1, 5 become 4, 10, 20.
        both.Changed(4, QVariant(10), QVariant(20));
        QCOMPARE(both.pos, 4);
        QCOMPARE(both.oldContents, QVariant(10));
        QCOMPARE(both.newContents, QVariant(20));
    }
};

PW_TEST_MAIN(tst_ChangeAction)
#include "tst_ChangeAction.moc"
