// The undo-aware window: its stack, the Edit menu's undo items, the modified mark and radio-button undo.
#include "docframe/UndoWindow.h"

#include "controls/UndoableRadioButton.h"
#include "core/RuntimeExceptionPlus1.h"
#include "docframe/DocumentMenus.h"
#include "docframe/SavePrompt.h"
#include "framework/RuntimeException.h"
#include "undo/ChangeAction.h"
#include "undo/UndoGlobals.h"
#include "undo/UndoStack.h"

namespace {

// Turns a missing stack into a NilObjectException. A window built without an undo limit has no
// stack until WindowMenuOpen, so the methods that go through here must not run before that.
UndoStack& need(UndoStack* stack)
{
    if (!stack)
        throw NilObjectException(QStringLiteral("UndoWindow.uMgr"));
    return *stack;
}

// Runs the body; a runtime exception gets the location added to its trace on its way out.
template <typename F> auto cascading(const char* location, F&& body) -> decltype(body())
{
    try {
        return body();
    } catch (RuntimeException& e) {
        // A body with a result has nothing to return after this point, so Cascade has to leave by
        // throwing.
        RuntimeExceptionPlus1::Cascade(e, QString::fromLatin1(location));
    }
}

}

UndoWindow::UndoWindow(QWidget* parent)
    : WindowMenuWindow(parent)
{
    menuHandlers().AddMenuHandler(QStringLiteral("EditUndo"), [this] { return _EditUndo_Action(); });
    menuHandlers().AddMenuHandler(QStringLiteral("EditRedo"), [this] { return _EditRedo_Action(); });
}

UndoWindow::UndoWindow(int32_t undoLimit, QWidget* parent)
    : UndoWindow(parent)
{
    cascading("UndoWindow.UndoWindow", [&] { mStack = std::make_unique<UndoStack>(this, undoLimit); });
}

UndoWindow::~UndoWindow() = default;

void UndoWindow::WindowMenuOpen()
{
    // Replaces a stack made by the constructor, together with its history and limit. It comes
    // before Open so that Open can already use the stack, for example to set another limit.
    mStack = std::make_unique<UndoStack>(this, 0);
    Open();
}

void UndoWindow::WindowMenuEnableMenuItems()
{
    cascading("UndoWindow.EnableMenuItems", [&] {
        UndoStack& stack = need(mStack.get());
        DocumentMenus::setEnabled(QStringLiteral("EditUndo"), stack.HasUndo());
        DocumentMenus::setEnabled(QStringLiteral("EditRedo"), stack.HasRedo());
        stack.SetMenuTexts();
        // Runs last, so a subclass can still change what was just set for Undo and Redo.
        EnableMenuItems();
    });
}

void UndoWindow::DocumentClose()
{
    // The texts are put back before Close, so the Edit menu stops naming this window's actions. No
    // stack is needed here, so a window that never got one can close too.
    cascading("UndoWindow.Close", [&] {
        DocumentMenus::setText(QStringLiteral("EditUndo"), UndoGlobals::kCantUndoString());
        DocumentMenus::setText(QStringLiteral("EditRedo"), UndoGlobals::kCantRedoString());
        Close();
    });
}

bool UndoWindow::_EditUndo_Action()
{
    cascading("UndoWindow.EditUndo", [&] { need(mStack.get()).Undo(); });
    return false;
}

bool UndoWindow::_EditRedo_Action()
{
    cascading("UndoWindow.EditRedo", [&] { need(mStack.get()).Redo(); });
    return false;
}

void UndoWindow::ResetUndo()
{
    cascading("UndoWindow.ResetUndo", [&] {
        // The history is emptied first; ClearChangeFlags then marks that empty history as the
        // saved state and updates the modified flag.
        need(mStack.get()).Reset();
        ClearChangeFlags();
    });
}

void UndoWindow::SetUndoLimit(int32_t limit)
{
    cascading("UndoWindow.setUndoLimit", [&] { need(mStack.get()).SetUndoLimit(limit); });
}

bool UndoWindow::PromptToSaveChanges()
{
    // True means the window has to stay: the user cancelled, or chose Save and SaveChanges
    // reported that nothing was written. False lets the close go on.
    return cascading("UndoWindow.PromptToSaveChanges", [&] {
        if (!need(mStack.get()).HasChanged())
            return false;
        show();
        raise();
        SavePrompt prompt(this);
        switch (prompt.PromptToSave()) {
        case 1:
            return SaveChanges();
        case -1:
            // Nothing is written, but the history is marked saved, so a later check does not ask
            // about the same changes again.
            ClearChangeFlags();
            return false;
        default:
            return true;
        }
    });
}

void UndoWindow::ClearChangeFlags()
{
    cascading("UndoWindow.ClearChangeFlags", [&] {
        need(mStack.get()).SavedChanges();
        SetAquaChangeFlag();
    });
}

void UndoWindow::ChangedOutsideHistory()
{
    cascading("UndoWindow.ChangedOutsideHistory", [&] {
        // The stack has to change first, because the flag is then computed from it.
        need(mStack.get()).LoseSavedState();
        SetAquaChangeFlag();
    });
}

void UndoWindow::DocumentSaved()
{
    ClearChangeFlags();
}

bool UndoWindow::SaveChanges()
{
    return cascading("UndoWindow.SaveChanges", [&] {
        // Marking the history saved without writing the file would let the changes go unasked.
        if (Save())
            return true;
        ClearChangeFlags();
        return false;
    });
}

void UndoWindow::SetAquaChangeFlag()
{
    // The flag, not only the mark: Save, Revert and the close guard read it.
    cascading("UndoWindow.SetAquaChangeFlag", [&] { setModified(need(mStack.get()).HasChanged()); });
}

void UndoWindow::setUndoMenuText(const QString& text)
{
    DocumentMenus::setText(QStringLiteral("EditUndo"), text);
}

void UndoWindow::setRedoMenuText(const QString& text)
{
    DocumentMenus::setText(QStringLiteral("EditRedo"), text);
}

void UndoWindow::refreshMenuEnabling()
{
    DocumentMenus::refresh();
}

void UndoWindow::FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name)
{
    cascading("UndoWindow.FireModifiedEvent", [&] {
        if (!action)
            throw NilObjectException(QStringLiteral("UndoWindow.FireModifiedEvent"));
        // The change carries the button chosen before this one, copied now because oldButton moves
        // on below. With A remembered and B reported, it carries A, and oldButton ends as B.
        auto change = std::make_shared<ChangeAction>(this, QVariant::fromValue(oldButton));
        auto* sender = dynamic_cast<UndoableRadioButton*>(action->sender);
        // A null sender is accepted and stands for no chosen button; only a sender of another type
        // is an error.
        if (action->sender && !sender)
            throw IllegalCastException(QStringLiteral("UndoWindow.FireModifiedEvent"));
        // Reporting the remembered button again is no change, so repeated reports of one choice
        // reach Modified once.
        if (sender == oldButton.data())
            return;
        change->menuText = name;
        Modified(change);
        oldButton = sender;
    });
}

void UndoWindow::Undo(const std::shared_ptr<UndoableAction>& action)
{
    cascading("UndoWindow.Undo", [&] {
        auto change = std::dynamic_pointer_cast<ChangeAction>(action);
        if (!change)
            throw IllegalCastException(QStringLiteral("UndoWindow.Undo"));
        // Empty when no button was chosen before the change, or when that button has since been
        // destroyed; the current button is then unchecked instead.
        QPointer<UndoableRadioButton> kept = change->oldContents.value<QPointer<UndoableRadioButton>>();
        if (kept)
            kept->setChecked(true);
        else if (oldButton)
            oldButton->setChecked(false);
        // The reversal is reported as a change of its own: undoing A to B checks A, and the new
        // change carries B, the way back. If checking A has already reported it, this call finds A
        // remembered and does nothing.
        FireModifiedEvent(std::make_shared<ChangeAction>(kept.data()), QString());
    });
}

void UndoWindow::EndCurrentAction() { }

QString UndoWindow::ClassName() const
{
    return QStringLiteral("UndoWindow");
}

// These hooks do nothing by default, so a radio-button change goes no further than Modified unless
// a subclass handles it there.
void UndoWindow::Close() { }
void UndoWindow::EnableMenuItems() { }
void UndoWindow::Modified(const std::shared_ptr<ChangeAction>&) { }
void UndoWindow::Open() { }
