// The per-window undo history: recording, undo and redo through the provider, menu texts, the saved state,
// the limit, and what an exception inside a provider leaves behind.
#include "core/RuntimeExceptionPlus1.h"
#include "support/FakeUndoStackWindow.h"
#include "support/TestMain.h"
#include "undo/UndoProvider.h"
#include "undo/UndoStack.h"
#include "undo/UndoableAction.h"

#include <QTabWidget>
#include <optional>
#include <stdexcept>

namespace {

// Takes an action back as the canvas does: records the opposite action on the stack (which is then
// undoing) and, when it has a name for it, names it after the record.
class FakeProvider : public UndoProvider {
public:
    // Where Undo() throws: BeforeRecording leaves the stack without an opposite action,
    // AfterRecording with one already recorded.
    enum class Fault { None, BeforeRecording, AfterRecording };

    explicit FakeProvider(UndoStack& stack)
        : stack(stack)
    {
    }

    UndoStack& stack;
    QList<std::shared_ptr<UndoableAction>> undone; // every action handed back, in order
    int endCurrentActionCalls = 0;
    bool recordsOpposite = true;
    // Unset means that the opposite is recorded without a name; an empty string is a name and does
    // replace the menu text.
    std::optional<QString> oppositeName;
    Fault fault = Fault::None;
    bool runtimeFault = true; // a RuntimeException, else a std::runtime_error
    bool actionStayedWhole = true; // the action it was given was still the same after its opposite went in

    // The stack calls this for undo and redo alike, since a redo takes back the opposite action.
    void Undo(const std::shared_ptr<UndoableAction>& action) override
    {
        // This makes the provider an owner of the action, so tests that watch an action being
        // released clear the list first.
        undone << action;
        // The parameter is a reference and may stand for a slot in the stack's own list. The
        // pointer and text are kept to see whether recording the opposite changed what it refers
        // to.
        UndoableAction* const given = action.get();
        const QString text = action->menuText;
        if (fault == Fault::BeforeRecording)
            raise();
        if (recordsOpposite) {
            auto opposite = std::make_shared<UndoableAction>(this);
            if (oppositeName)
                FireModifiedEvent(opposite, *oppositeName);
            else
                stack.Record(opposite, QString());
        }
        // Joined with the earlier result, so one failure in a series of undos is not covered up by
        // a later success.
        actionStayedWhole = actionStayedWhole && action.get() == given && action->menuText == text
            && action->ClassName() == QLatin1String("UndoableAction");
        if (fault == Fault::AfterRecording)
            raise();
    }
    // The name is set only after Record() has returned, so the stack can show it only if it reads
    // the text later than that.
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name) override
    {
        stack.Record(action, QString());
        action->menuText = name;
    }
    void EndCurrentAction() override { ++endCurrentActionCalls; }
    QString ClassName() const override { return QStringLiteral("FakeProvider"); }

    // Returns the action so that a test can compare it with what the stack holds; callers that
    // ignore the result leave the stack as its owner.
    std::shared_ptr<UndoableAction> record(const QString& name = QStringLiteral("Move"))
    {
        auto action = std::make_shared<UndoableAction>(this);
        stack.Record(action, name);
        return action;
    }

private:
    // The two kinds let a test tell how the stack treats the framework's exceptions and how it
    // treats others.
    void raise()
    {
        if (runtimeFault)
            throw OutOfBoundsException(QStringLiteral("provider failed"));
        throw std::runtime_error("provider failed");
    }
};

// A provider that is a control, to see the stack bring it into view.
class ControlProvider : public QWidget, public FakeProvider {
public:
    ControlProvider(UndoStack& stack, QWidget* parent)
        : QWidget(parent)
        , FakeProvider(stack)
    {
    }
};

// One test's stack with its window and provider wired together.
struct Bench {
    // With the limit at 0 these tests expect no trimming.
    explicit Bench(int limit = 0)
        : stack(&window, limit)
        , provider(stack)
    {
        window.stack = &stack;
    }
    // The order matters: the stack is given the window's address and the provider the stack, so
    // each must be built after the one it uses, and goes before it.
    FakeUndoStackWindow window;
    UndoStack stack;
    FakeProvider provider;

    // r record, u Undo, d Redo, s SavedChanges, x Reset.
    void run(const QString& script)
    {
        for (QChar step : script) {
            switch (step.unicode()) {
            case 'r':
                provider.record();
                break;
            case 'u':
                stack.Undo();
                break;
            case 'd':
                stack.Redo();
                break;
            case 's':
                stack.SavedChanges();
                break;
            case 'x':
                stack.Reset();
                break;
            default:
                // QFAIL leaves only run(); the test is marked as failed but its caller goes on.
                QFAIL("unknown step");
            }
        }
    }
};

}

// These stand outside the unnamed namespace because the macro specialises a Qt template, which has
// to happen at global scope.
Q_DECLARE_METATYPE(FakeProvider::Fault)
Q_DECLARE_METATYPE(std::optional<QString>)

class tst_UndoStack : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newStack_hasNothingAndIsUnchanged()
    {
        Bench b;
        QVERIFY(!b.stack.HasUndo());
        QVERIFY(!b.stack.HasRedo());
        b.window.refreshMenuEnabling(); // as before the Edit menu shows
        QCOMPARE(b.window.undoText, QStringLiteral("Can't Undo"));
        QCOMPARE(b.window.redoText, QStringLiteral("Can't Redo"));
        QVERIFY(!b.stack.HasChanged());
        // The index is that of the newest action that can be undone, so -1 means there is none.
        QCOMPARE(b.stack.index(), -1);
    }

    // An opposite without a name takes over the text of the action it reverses. One named after
    // the record shows its own name, even when that is empty, which leaves "Redo " with nothing
    // behind it.
    void undoRedo_goThroughProviderAndCarryMenuText_data()
    {
        QTest::addColumn<std::optional<QString>>("oppositeName");
        QTest::addColumn<QString>("redoAfterUndo");
        QTest::addColumn<QString>("undoAfterRedo");
        QTest::newRow("opposite not named") << std::optional<QString>() << "Redo Move"
                                            << "Undo Move";
        QTest::newRow("opposite named after record")
            << std::optional<QString>(QStringLiteral("Remove HotSpot")) << "Redo Remove HotSpot"
            << "Undo Remove HotSpot";
        QTest::newRow("opposite named empty") << std::optional<QString>(QString()) << "Redo "
                                              << "Undo ";
    }
    // Follows one edit through undo and redo, checking the list, the index and what the window was
    // told after each step.
    void undoRedo_goThroughProviderAndCarryMenuText()
    {
        QFETCH(std::optional<QString>, oppositeName);
        QFETCH(QString, redoAfterUndo);
        QFETCH(QString, undoAfterRedo);
        Bench b;
        b.provider.oppositeName = oppositeName;

        const auto move = b.provider.record(QStringLiteral("Move"));
        QCOMPARE(b.stack.index(), 0);
        QCOMPARE(b.window.undoText, QStringLiteral("Undo Move"));
        QCOMPARE(b.window.redoText, QStringLiteral("Can't Redo"));
        QVERIFY(b.window.undoEnabled);
        QVERIFY(b.stack.HasChanged());

        b.stack.Undo();
        QCOMPARE(b.provider.undone.size(), 1);
        QCOMPARE(b.provider.undone.last(), move);
        // Undoing swaps the action for its opposite in the same slot and moves the index below it:
        // the size stays 1 while the index goes from 0 to -1.
        QCOMPARE(b.stack.actions().size(), size_t(1));
        QVERIFY(b.stack.actions()[0] != move); // the opposite took its place
        QCOMPARE(b.stack.index(), -1);
        QVERIFY(!b.stack.undoing());
        QCOMPARE(b.window.undoText, QStringLiteral("Can't Undo"));
        QCOMPARE(b.window.redoText, redoAfterUndo);
        QVERIFY(!b.window.undoEnabled);
        QVERIFY(b.window.redoEnabled);

        const auto opposite = b.stack.actions()[0];
        // Redo hands the opposite to the provider, which records an opposite of that in turn, so
        // the slot now holds a third action.
        b.stack.Redo();
        QCOMPARE(b.provider.undone.size(), 2);
        QCOMPARE(b.provider.undone.last(), opposite);
        QCOMPARE(b.stack.actions().size(), size_t(1));
        QCOMPARE(b.stack.index(), 0);
        QCOMPARE(b.window.undoText, undoAfterRedo);
        QCOMPARE(b.window.redoText, QStringLiteral("Can't Redo"));

        // Never marked saved: the mark is on exactly while there is something to undo.
        QCOMPARE(b.window.modifiedMarks.first(), true);
        QCOMPARE(b.window.modifiedMarks.last(), true);
        QVERIFY(b.window.modifiedMarks.contains(false));
        QVERIFY(b.provider.actionStayedWhole);
    }

    void record_nameReplacesMenuTextOnlyWhenGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menuText");
        QTest::newRow("empty name keeps the text") << ""
                                                   << "Preset";
        QTest::newRow("name replaces the text") << "Move"
                                                << "Move";
    }
    // The text set beforehand stands for one that the action's maker chose; Record() must not wipe
    // it with an empty name.
    void record_nameReplacesMenuTextOnlyWhenGiven()
    {
        QFETCH(QString, name);
        QFETCH(QString, menuText);
        Bench b;
        auto action = std::make_shared<UndoableAction>(&b.provider);
        action->menuText = QStringLiteral("Preset");
        b.stack.Record(action, name);
        QCOMPARE(action->menuText, menuText);
    }

    // r record, u Undo, d Redo, s SavedChanges, x Reset.
    void savedState_data()
    {
        // Each row gives the state after its script. The stack counts as changed when the index
        // differs from the saved one, or when it is dirty, meaning that the saved state is taken
        // as lost.
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("dirty");
        QTest::newRow("new stack") << 0 << "" << -1 << 0 << false << false;
        QTest::newRow("one edit") << 0 << "r" << 0 << 1 << true << false;
        // Back at -1, where a new stack starts, so nothing counts as changed, though both slots
        // still hold actions to redo.
        QTest::newRow("all undone, never saved") << 0 << "rruu" << -1 << 2 << false << false;
        QTest::newRow("undo and redo with nothing") << 0 << "ud" << -1 << 0 << false << false;
        QTest::newRow("redo at the top") << 0 << "rd" << 0 << 1 << true << false;
        // Saved at index 3 and undone to 1, the next record overwrites slot 2 and with it the way
        // back to the saved state. Two more records and an undo end at 3 again, the saved index,
        // yet the stack must still report a change.
        QTest::newRow("saved at 3, undone to 1, three recorded, one undone")
            << 0 << "rrrrsuurrru" << 3 << 5 << true << true;
        QTest::newRow("saved, undo") << 0 << "rrsu" << 0 << 2 << true << false;
        QTest::newRow("saved, undo, redo") << 0 << "rrsud" << 1 << 2 << false << false;
        // Undone from 1 to 0, the third record replaces slot 1. The last redo returns to the saved
        // index 1 but with other content, hence dirty.
        QTest::newRow("record below the saved position") << 0 << "rrsurud" << 1 << 2 << true << true;
        // The record goes in above the saved index 0, so undoing it leads back to exactly what was
        // saved.
        QTest::newRow("record at the saved position") << 0 << "rsru" << 0 << 2 << false << false;
        // The fourth record drops the oldest action, so the index ends at 2 rather than 3. The
        // unedited start can no longer be reached by undoing, which makes the stack dirty.
        QTest::newRow("limit 3 drops the oldest") << 3 << "rrrr" << 2 << 3 << true << true;
        QTest::newRow("limit trims the saved state away") << 3 << "rrsrru" << 1 << 3 << true << true;
        // Emptying the history does not bring the saved state back: the index matches that of a
        // new stack, but dirty stays on.
        QTest::newRow("reset keeps a lost saved state") << 0 << "rrsurx" << -1 << 0 << true << true;
        // A reset without a lost saved state counts as unchanged, even though the edit was never
        // saved.
        QTest::newRow("reset after an edit") << 0 << "rx" << -1 << 0 << false << false;
        // Saving is what clears dirty.
        QTest::newRow("saved after reset") << 0 << "rrsurxs" << -1 << 0 << false << false;
    }
    void savedState()
    {
        QFETCH(int, limit);
        QFETCH(QString, script);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(bool, changed);
        QFETCH(bool, dirty);
        Bench b(limit);
        b.run(script);
        QCOMPARE(b.stack.index(), index);
        QCOMPARE(int(b.stack.actions().size()), count);
        QCOMPARE(b.stack.HasChanged(), changed);
        QCOMPARE(b.stack.dirty(), dirty);
        QVERIFY(!b.stack.undoing());
        // Saving and resetting leave the mark alone; every other step sets it.
        if (!script.isEmpty() && QStringLiteral("rud").contains(script.back()))
            QCOMPARE(b.window.modifiedMarks.last(), changed);
    }

    // Lowering the limit trims nothing by itself; the surplus goes when the next action is
    // recorded.
    void undoLimit_dropsOldestOnlyAtNextRecord()
    {
        Bench b(3);
        const auto first = b.provider.record();
        const auto second = b.provider.record();
        b.provider.record();
        b.provider.record();
        QCOMPARE(b.stack.actions().size(), size_t(3));
        QCOMPARE(b.stack.actions().front(), second);

        b.stack.SetUndoLimit(1);
        QCOMPARE(b.stack.actions().size(), size_t(3));
        QCOMPARE(b.stack.index(), 2);
        // The list would grow to four here, so the limit of 1 drops three actions at once and only
        // the new one is left.
        const auto newest = b.provider.record();
        QCOMPARE(b.stack.actions().size(), size_t(1));
        QCOMPARE(b.stack.actions().front(), newest);
        QCOMPARE(b.stack.index(), 0);
        QCOMPARE(b.stack.saveIndex(), -1);
    }

    // The stack tells the provider of the previous action to finish when a different one records.
    // Two providers share the stack here so that their counts can be compared.
    void endCurrentAction_onlyWhenTheProviderChanges()
    {
        Bench b;
        FakeProvider other(b.stack);
        b.provider.record();
        b.provider.record();
        QCOMPARE(b.provider.endCurrentActionCalls, 0);
        // The new provider's record ends the action of the old one; the new provider itself is not
        // called.
        other.record();
        QCOMPARE(b.provider.endCurrentActionCalls, 1);
        QCOMPARE(other.endCurrentActionCalls, 0);
        b.provider.record();
        QCOMPARE(other.endCurrentActionCalls, 1);
        // The opposite comes from the same provider: nothing to end.
        b.stack.Undo();
        b.stack.Redo();
        QCOMPARE(b.provider.endCurrentActionCalls, 1);
        QCOMPARE(other.endCurrentActionCalls, 1);
    }

    void providerException_restoresTheStack_data()
    {
        QTest::addColumn<bool>("redo");
        QTest::addColumn<FakeProvider::Fault>("fault");
        QTest::addColumn<bool>("runtime");
        QTest::newRow("undo, before recording") << false << FakeProvider::Fault::BeforeRecording << true;
        QTest::newRow("undo, after recording") << false << FakeProvider::Fault::AfterRecording << true;
        QTest::newRow("redo, before recording") << true << FakeProvider::Fault::BeforeRecording << true;
        QTest::newRow("redo, after recording") << true << FakeProvider::Fault::AfterRecording << true;
        QTest::newRow("undo, other exception") << false << FakeProvider::Fault::BeforeRecording << false;
        QTest::newRow("redo, other exception") << true << FakeProvider::Fault::AfterRecording << false;
    }
    // After a provider throws in the middle of an undo or redo, the exception must reach the
    // caller, the index must be where it was and the stack must no longer count itself as undoing.
    void providerException_restoresTheStack()
    {
        QFETCH(bool, redo);
        QFETCH(FakeProvider::Fault, fault);
        QFETCH(bool, runtime);
        Bench b;
        b.run(QStringLiteral("rrr"));
        // Done before the fault is set, so it succeeds and leaves something to redo. The index
        // before the failing step is then 1, against 2 in the undo rows.
        if (redo)
            b.stack.Undo();
        const int indexBefore = b.stack.index();
        const auto oldest = b.stack.actions()[0];
        b.provider.fault = fault;
        b.provider.runtimeFault = runtime;

        const QString location = redo ? QStringLiteral("UndoStack.Redo") : QStringLiteral("UndoStack.Undo");
        bool caught = false;
        try {
            redo ? b.stack.Redo() : b.stack.Undo();
        } catch (RuntimeException& e) {
            // Which handler is reached shows the kind of exception, so one that was turned into
            // the other kind fails the check below.
            caught = runtime;
            // The stack adds its own method's name to the trace of a RuntimeException, after a
            // line feed.
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QLatin1Char('\n') + location);
        } catch (std::runtime_error&) {
            caught = !runtime;
        }
        QVERIFY(caught);
        QVERIFY(!b.stack.undoing());
        QCOMPARE(b.stack.index(), indexBefore);

        // The next edit appends after the present position; nothing below it is overwritten.
        b.provider.fault = FakeProvider::Fault::None;
        // In the undo rows this record takes the index from 2 to 3 with four actions, in the redo
        // rows from 1 to 2 with three. An opposite recorded just before the exception must not add
        // to that count.
        const auto next = b.provider.record();
        QCOMPARE(b.stack.index(), indexBefore + 1);
        QCOMPARE(int(b.stack.actions().size()), indexBefore + 2);
        QCOMPARE(b.stack.actions().back(), next);
        QCOMPARE(b.stack.actions()[0], oldest);
    }

    // Two misuses: a null action is refused at once, while an action without a provider is
    // accepted and fails only when it is undone.
    void nilAction_andActionWithoutProvider_raiseWithLocation()
    {
        Bench b;
        try {
            b.stack.Record(nullptr, QStringLiteral("Move"));
            QFAIL("no exception");
        } catch (NilObjectException& e) {
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QStringLiteral("\nUndoStack.Record"));
        }
        // The refused action must not have moved the index.
        QCOMPARE(b.stack.index(), -1);

        b.stack.Record(std::make_shared<UndoableAction>(nullptr), QStringLiteral("Orphan"));
        try {
            b.stack.Undo();
            QFAIL("no exception");
        } catch (NilObjectException& e) {
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QStringLiteral("\nUndoStack.Undo"));
        }
        // The failed undo leaves the action in place, still the one to be undone next.
        QCOMPARE(b.stack.index(), 0);
        QVERIFY(!b.stack.undoing());
    }

    void actionUnderUndo_staysWholeThenIsReleased()
    {
        Bench b;
        // The returned pointer is gone at the end of this statement, so from here the stack alone
        // keeps the action alive.
        std::weak_ptr<UndoableAction> edit = b.provider.record();
        b.stack.Undo();
        QVERIFY(b.provider.actionStayedWhole);
        // The fake's list is the last owner that the test knows of; if the action lives on after
        // this, the stack has kept it.
        b.provider.undone.clear();
        QVERIFY(edit.expired());
    }

    // Weak pointers show that an action is freed once trimming, a new record after an undo, or a
    // reset takes it out of the list.
    void history_releasesWhatItDrops()
    {
        Bench b(2);
        std::weak_ptr<UndoableAction> trimmed = b.provider.record();
        std::weak_ptr<UndoableAction> kept = b.provider.record();
        // With a limit of 2 this third record pushes out the first action.
        std::weak_ptr<UndoableAction> redoable = b.provider.record();
        QVERIFY(trimmed.expired());
        b.stack.Undo();
        b.provider.undone.clear();
        // The undo has put an opposite into slot 1, so the pointer is set to watch that one
        // instead of the third edit.
        redoable = b.stack.actions()[1];
        // Recording at index 0 overwrites slot 1 and so drops what could have been redone; slot 0
        // is untouched.
        b.provider.record();
        QVERIFY(redoable.expired());
        QVERIFY(!kept.expired());
        b.stack.Reset();
        QVERIFY(kept.expired());
    }

    // A reset changes the menu texts, but sends the window neither a modified mark nor a request
    // to refresh its menus.
    void reset_setsTextsWithoutTellingTheWindow()
    {
        Bench b;
        b.provider.record();
        // Recording has already sent marks and refreshes, so the counts are taken here and
        // compared after the reset.
        const int marks = b.window.modifiedMarks.size();
        const int refreshes = b.window.menuRefreshes;
        b.stack.Reset();
        QCOMPARE(b.window.undoText, QStringLiteral("Can't Undo"));
        QCOMPARE(b.window.redoText, QStringLiteral("Can't Redo"));
        QCOMPARE(b.window.modifiedMarks.size(), marks);
        QCOMPARE(b.window.menuRefreshes, refreshes);
        QCOMPARE(b.stack.saveIndex(), -1);
    }

    // A null window is allowed: recording, undo and redo must work with nobody to show the texts
    // or the mark.
    void withoutWindow_recordsAndUndoes()
    {
        UndoStack stack(nullptr, 0);
        FakeProvider provider(stack);
        provider.record();
        stack.Undo();
        stack.Redo();
        QCOMPARE(provider.undone.size(), 2);
        QCOMPARE(stack.index(), 0);
        QVERIFY(stack.HasUndo());
    }

    // The provider sits on the second tab while the first is current, so a changed tab shows that
    // the stack brought it into view.
    void undo_bringsAControlProviderIntoView_redoDoesNot()
    {
        Bench b;
        QTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("First"));
        auto* page = new QWidget;
        tabs.addTab(page, QStringLiteral("Second"));
        // Declared after the tabs so that it is destroyed first and takes itself off its page;
        // otherwise the page would delete an object that lives on the stack.
        ControlProvider control(b.stack, page);
        tabs.setCurrentIndex(0);

        // The control is both a QWidget and a provider; the cast picks the provider side that the
        // action is made with.
        auto edit = std::make_shared<UndoableAction>(static_cast<UndoProvider*>(&control));
        b.stack.Record(edit, QStringLiteral("Selection"));
        b.stack.Undo();
        QCOMPARE(control.undone.size(), 1);
        QCOMPARE(tabs.currentIndex(), 1);
        // The test never shows the tab widget itself, so the undo must have done it.
        QVERIFY(tabs.isVisible());

        // Back to the first tab, so that a redo that switched pages would be noticed.
        tabs.setCurrentIndex(0);
        b.stack.Redo();
        QCOMPARE(control.undone.size(), 2);
        QCOMPARE(tabs.currentIndex(), 0);
    }
};

PW_TEST_MAIN(tst_UndoStack)
#include "tst_UndoStack.moc"
