// The undo and redo history of one window. Undo and Redo both hand the action back to its provider, which
// records the opposite action while the stack is undoing; that action takes the place (and the menu text)
// of the one performed, so each place alternates between the two forms of one edit.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class UndoableAction;
class UndoProvider;
class UndoStackWindow;

class UndoStack {
public:
    // `window` is not owned: the window owns the stack and outlives it. It may be null, and then nothing
    // is told of changes and no menu text is set. A limit of 0 or less keeps every action.
    UndoStack(UndoStackWindow* window, int limit);
    ~UndoStack();
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;

    // Adds a new edit, or, while undoing or redoing, the opposite of the edit being performed. A non-empty
    // name becomes the action's menu text.
    void Record(const std::shared_ptr<UndoableAction>& action, const QString& name);
    void Undo();
    bool HasUndo() const;
    bool HasRedo() const;
    // The texts of Edit > Undo and Edit > Redo: the prefix and the action's name, or "Can't Undo"/"Can't Redo".
    QString UndoMenuText() const;
    QString RedoMenuText() const;
    // Gives both texts to the window; its menu enabling calls it, since a provider may rename an action
    // after recording it.
    void SetMenuTexts();
    void Redo();
    // Empties the history and gives the window the menu texts of an empty history; a lost saved state stays
    // lost, and the window is not told of a change.
    void Reset();
    // Takes effect at the next Record.
    void SetUndoLimit(int limit);
    // Marks the present position as the saved state.
    void SavedChanges();
    // A change the history does not hold: the saved state can no longer be reached by undoing or redoing.
    void LoseSavedState();
    // True when the content differs from the saved state.
    bool HasChanged() const;

    const std::vector<std::shared_ptr<UndoableAction>>& actions() const { return mActions; }
    // The place of the action Undo would take back; -1 when there is none.
    int index() const { return mIndex; }
    bool undoing() const { return mUndoing; }
    int undoLimit() const { return mUndoLimit; }
    // True once the saved state can no longer be reached by undoing or redoing.
    bool dirty() const { return mDirty; }
    int saveIndex() const { return mSaveIndex; }

private:
    void perform();
    void tellWindow();
    void refreshMenuEnabling();

    std::vector<std::shared_ptr<UndoableAction>> mActions; // oldest first
    int mIndex = -1;
    bool mUndoing = false;
    UndoStackWindow* mWindow = nullptr; // not owned, see the constructor
    int mUndoLimit = 0;
    bool mDirty = false;
    int mSaveIndex = -1;
};
