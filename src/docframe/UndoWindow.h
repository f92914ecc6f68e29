// The document window's layer that owns its undo history: the stack is made when the window opens, Edit >
// Undo and Redo go to it and take their texts from it, and the modified flag and mark follow its changed
// state: each save marks the position saved, so undoing or redoing back to it clears the mark and away from
// it sets it. The window is also the undo provider of undoable radio buttons placed directly in it.
#pragma once

#include "docframe/WindowMenuWindow.h"
#include "undo/UndoProvider.h"
#include "undo/UndoStackWindow.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class ChangeAction;
class UndoStack;
class UndoableRadioButton;

// GCC 12 takes the using-declaration of DocumentWindow::Modified() const for a second declaration that hides
// the virtual Modified(action) below; nothing is hidden, both overloads are meant.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
class UndoWindow : public WindowMenuWindow, public UndoProvider, public UndoStackWindow {
    Q_OBJECT
public:
    explicit UndoWindow(QWidget* parent = nullptr);
    // A window with a limited history; the stack made when the window opens has no limit all the same.
    explicit UndoWindow(int32_t undoLimit, QWidget* parent = nullptr);
    ~UndoWindow() override;

    using DocumentWindow::Modified;

    // The window's undo stack; nullptr until the window has opened.
    UndoStack* uMgr() const { return mStack.get(); }

    bool _EditUndo_Action();
    bool _EditRedo_Action();

    void ResetUndo();
    void SetUndoLimit(int32_t limit);
    // Asks whether to save unsaved changes with the save prompt. True when the user cancelled (or the
    // save did not happen); nothing is asked when the stack has no changes.
    bool PromptToSaveChanges();
    void ClearChangeFlags();
    // Marks the document modified by a change the history does not hold (the map's kind, its settings):
    // from now on only a save clears the mark, whatever is undone or redone.
    void ChangedOutsideHistory();
    // Saves the document (DocumentWindow::Save) and, when it was written, marks the stack saved. True
    // when nothing was saved.
    bool SaveChanges();

    // UndoProvider, for undoable radio buttons placed in the window.
    void Undo(const std::shared_ptr<UndoableAction>& action) override;
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

    // UndoStackWindow.
    void SetAquaChangeFlag() override;
    void setUndoMenuText(const QString& text) override;
    void setRedoMenuText(const QString& text) override;
    void refreshMenuEnabling() override;

protected:
    // Events for the concrete window.
    virtual void Close();
    virtual void EnableMenuItems();
    // A radio button's change, for the subclass to record on uMgr().
    virtual void Modified(const std::shared_ptr<ChangeAction>& action);
    virtual void Open();

private:
    void WindowMenuEnableMenuItems() final;
    void WindowMenuOpen() final;
    void DocumentClose() final;
    void DocumentSaved() final;

    std::unique_ptr<UndoStack> mStack;
    QPointer<UndoableRadioButton> oldButton;
};
#pragma GCC diagnostic pop
