// The undo-aware window: its stack, the Edit menu's undo texts and enabling, the modified mark that
// follows the stack, the save prompt for unsaved changes (which really saves) and radio-button undo.
#include "DocFrameFixture.h"
#include "controls/UndoableRadioButton.h"
#include "core/RuntimeExceptionPlus1.h"
#include "docframe/SavePrompt.h"
#include "undo/ChangeAction.h"
#include "undo/UndoStack.h"

#include <QPushButton>

namespace {

// An edit maker whose undo records the opposite edit, as the canvas does.
class EditMaker final : public UndoProvider {
public:
    // Not owned, and null until edit() sets it. Undo() and FireModifiedEvent() use it without a
    // check.
    UndoWindow* window = nullptr;
    int undone = 0;
    void Undo(const std::shared_ptr<UndoableAction>&) override
    {
        ++undone;
        // Recorded while the undo is running, the opposite edit becomes the redo step. It carries
        // no name, yet the menu goes on to show "Redo Move" with the name of the first edit.
        window->uMgr()->Record(std::make_shared<UndoableAction>(this), QString());
    }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name) override
    {
        window->uMgr()->Record(action, name);
    }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("EditMaker"); }
};

// Records the radio-button changes the window raises, as a subclass would.
class RadioWindow final : public TestDocWindow {
public:
    // Holds the actions in the order they were raised, so a test can count them and look at the
    // last one.
    QList<std::shared_ptr<ChangeAction>> raised;

protected:
    void Modified(const std::shared_ptr<ChangeAction>& action) override
    {
        raised << action;
        // Without this the change would be noted in raised but would never reach the stack, and
        // the test could not undo it.
        uMgr()->Record(action, QString());
    }
};

QString text(const char* name)
{
    return DocFrame::menuItem(QString::fromLatin1(name))->Text();
}
bool enabled(const char* name)
{
    return DocFrame::menuItem(QString::fromLatin1(name))->Enabled();
}

}

// Edits go from edit() through mMaker to the undo stack of a window, and the tests watch what
// follows from that: the Edit menu's texts, the modified mark, the save prompt and the state of
// radio buttons. Menu texts describe the front window, so the tests that read them activate a
// window first.
class tst_UndoWindow : public TestSupport::TestCase {
    Q_OBJECT

    std::unique_ptr<DocFrame::Session> mSession;
    // One maker serves all test functions, and its undone counter is never set back. The first
    // test expects exactly 1, so a test with an undo placed before it would break that check.
    EditMaker mMaker;

    void edit(UndoWindow* window, const QString& name)
    {
        // The maker knows a single window, the one edited last. After edits in two windows, an
        // undo in the earlier one would record its opposite in the wrong stack.
        mMaker.window = window;
        mMaker.FireModifiedEvent(std::make_shared<UndoableAction>(&mMaker), name);
    }

protected:
    void initTest() override { mSession = std::make_unique<DocFrame::Session>(); }

    void cleanupTest() override { mSession.reset(); }

private Q_SLOTS:
    void theEditMenuFollowsTheStack()
    {
        TestDocWindow* window = DocFrame::newWindow();
        DocFrame::activate(window);
        MenuModel& model = Service<MenuModel>::get();
        model.runEnablingPass();
        QVERIFY(!enabled("EditUndo") && !enabled("EditRedo"));
        QCOMPARE(text("EditUndo"), QStringLiteral("Can't Undo"));
        QCOMPARE(text("EditRedo"), QStringLiteral("Can't Redo"));

        edit(window, QStringLiteral("Move"));
        // No enabling pass comes between the edit and this check: recording an action updates the
        // menu entry at once.
        QVERIFY(enabled("EditUndo"));
        QCOMPARE(text("EditUndo"), QStringLiteral("Undo Move"));

        // Through the menu, as the user chooses it.
        QVERIFY(!model.dispatch(DocFrame::menuItem(QStringLiteral("EditUndo"))));
        QCOMPARE(mMaker.undone, 1);
        QVERIFY(!enabled("EditUndo"));
        QCOMPARE(text("EditUndo"), QStringLiteral("Can't Undo"));
        // Redo becomes available because EditMaker::Undo() recorded the opposite edit during the
        // undo.
        QVERIFY(enabled("EditRedo"));
        QCOMPARE(text("EditRedo"), QStringLiteral("Redo Move"));
    }

    void theMarkFollowsTheStacksChangedState()
    {
        TestDocWindow* window = DocFrame::newWindow();
        QVERIFY(!window->isWindowModified());
        edit(window, QStringLiteral("Move"));
        QVERIFY(window->isWindowModified());
        edit(window, QStringLiteral("Resize"));
        window->_EditUndo_Action();
        // Two edits less one undo leave one change. The second undo below brings the stack back to
        // its start and clears the mark, and the redo sets it again.
        QVERIFY(window->isWindowModified());
        window->_EditUndo_Action();
        QVERIFY(!window->isWindowModified());
        window->_EditRedo_Action();
        QVERIFY(window->isWindowModified());
        // The document's flag writes the same mark; the last writer wins.
        window->setModified(false);
        QVERIFY(!window->isWindowModified());
        QVERIFY(!window->Modified());
    }

    void closingOneOfTwoResetsTheTextsUntilTheNextDisplay()
    {
        TestDocWindow* first = DocFrame::newWindow();
        TestDocWindow* second = DocFrame::newWindow();
        DocFrame::activate(second);
        edit(second, QStringLiteral("Move"));
        // The first window has to be in front before its edit, so that "Undo Resize" replaces
        // "Undo Move" in the menu.
        DocFrame::activate(first);
        edit(first, QStringLiteral("Resize"));
        QCOMPARE(text("EditUndo"), QStringLiteral("Undo Resize"));
        // The edit is unsaved: the close guard asks, and Don't Save lets the window go.
        TestSupport::dialogs().messageAnswers.enqueue(MessageAnswer::Alternate);
        first->close();
        QVERIFY(first->hasClosed());
        // Closing puts the texts back even though the second window still has an edit to undo.
        // They become right again when that window is in front and the enabling pass reads its
        // stack.
        QCOMPARE(text("EditUndo"), QStringLiteral("Can't Undo"));
        QCOMPARE(text("EditRedo"), QStringLiteral("Can't Redo"));
        QCOMPARE(first->events.last(), QStringLiteral("Close"));
        DocFrame::activate(second);
        Service<MenuModel>::get().runEnablingPass();
        QCOMPARE(text("EditUndo"), QStringLiteral("Undo Move"));
    }

    void promptToSaveChanges_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("markAfter");
        QTest::addColumn<bool>("written");
        // In the columns, cancelled is the return value of PromptToSaveChanges(), where true means
        // that the window must stay open. An empty saveAs queues no answer for the file dialog,
        // which then counts as cancelled.
        QTest::newRow("cancel") << QStringLiteral("Cancel") << QString() << true << true << false;
        QTest::newRow("don't save") << QStringLiteral("Discard") << QString() << false << false << false;
        QTest::newRow("save, file chosen")
            << QStringLiteral("Save") << QStringLiteral("saved.zplw") << false << false << true;
        // Choosing Save and then no file is a cancel as well: nothing is written, and the mark and
        // the changes stay.
        QTest::newRow("save, dialog cancelled") << QStringLiteral("Save") << QString() << true << true << false;
    }
    void promptToSaveChanges()
    {
        QFETCH(QString, button);
        QFETCH(QString, saveAs);
        QFETCH(bool, cancelled);
        QFETCH(bool, markAfter);
        QFETCH(bool, written);
        TestDocWindow* window = DocFrame::newWindow();
        // Without changes the answer is false, and no dialog appears at all.
        QVERIFY(!window->PromptToSaveChanges());
        QVERIFY(TestSupport::dialogs().modalDialogs.isEmpty());

        edit(window, QStringLiteral("Move"));
        // The edit marks the stack as changed and this call sets the document's own flag, so the
        // checks below cover both.
        window->setModified(true);
        TestSupport::dialogs().modalHandlers.enqueue([button](QDialog& dialog) {
            dialog.show();
            QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
            // The same value is returned for each row, so the outcome can come only from the
            // button that was clicked.
            return int(QDialog::Accepted);
        });
        // Queued before the prompt, because the file dialog opens inside the PromptToSaveChanges()
        // call.
        if (!saveAs.isEmpty())
            TestSupport::dialogs().fileAnswers.enqueue(mSession->path(saveAs));
        QCOMPARE(window->PromptToSaveChanges(), cancelled);
        QCOMPARE(TestSupport::dialogs().modalDialogs, QStringList { QStringLiteral("SavePrompt") });
        QCOMPARE(window->isWindowModified(), markAfter);
        QCOMPARE(QFile::exists(mSession->path(QStringLiteral("saved.zplw"))), written);
        // The stack agrees with the mark in each row. After Don't Save it counts as unchanged too,
        // although nothing was written.
        QCOMPARE(window->uMgr()->HasChanged(), markAfter);
    }

    void radioButtonSelectionsAreUndoable()
    {
        auto* window = new RadioWindow;
        // The window is made by hand, because DocFrame::newWindow() returns a plain TestDocWindow
        // and this test needs the raised list.
        window->Constructor();
        auto* a = new UndoableRadioButton(QStringLiteral("A"), window);
        auto* b = new UndoableRadioButton(QStringLiteral("B"), window);
        window->show();
        // The button is checked before the event is fired, since the event reports a selection
        // that has already been made.
        a->setChecked(true);
        window->FireModifiedEvent(std::make_shared<UndoableAction>(a), QStringLiteral("Selection"));
        QCOMPARE(window->raised.size(), 1);
        // The same button again raises nothing.
        window->FireModifiedEvent(std::make_shared<UndoableAction>(a), QStringLiteral("Selection"));
        QCOMPARE(window->raised.size(), 1);
        b->setChecked(true);
        window->FireModifiedEvent(std::make_shared<UndoableAction>(b), QStringLiteral("Selection"));
        QCOMPARE(window->raised.size(), 2);
        QCOMPARE(window->raised.last()->menuText, QStringLiteral("Selection"));
        window->_EditUndo_Action();
        // The first undo goes back from B to A. The second goes back to the state before the first
        // choice, in which A was not checked either.
        QVERIFY(a->isChecked());
        QVERIFY(!b->isChecked());
        window->_EditUndo_Action();
        QVERIFY(!a->isChecked());
        // The name stays that of the base class, although the object is a RadioWindow.
        QCOMPARE(window->ClassName(), QStringLiteral("UndoWindow"));
    }

    void failuresCarryTheirPlace()
    {
        TestDocWindow window; // never opened: no stack
        try {
            window._EditUndo_Action();
            // Reached only when nothing was thrown, so a silent return from the action fails the
            // test.
            QFAIL("no exception");
        } catch (RuntimeException& e) {
            QVERIFY2(e.trace().contains(QStringLiteral("UndoWindow.EditUndo")), qPrintable(e.trace()));
        }
    }
};

PW_TEST_MAIN(tst_UndoWindow)
#include "tst_UndoWindow.moc"
