// What the undo stack needs of the window that owns it: the modified mark, the texts of Edit > Undo and
// Edit > Redo, and a new round of menu enabling. The undo-aware window implements it; tests fake it.
#pragma once

#include <QString>

class UndoStackWindow {
public:
    virtual ~UndoStackWindow() = default;

    // Sets the window's modified mark from its stack's HasChanged.
    virtual void SetAquaChangeFlag() = 0;
    virtual void setUndoMenuText(const QString& text) = 0;
    virtual void setRedoMenuText(const QString& text) = 0;
    // Has the framework run menu enabling again, where the window enables Edit > Undo by HasUndo and
    // Edit > Redo by HasRedo and has their texts set (UndoStack::SetMenuTexts).
    virtual void refreshMenuEnabling() = 0;
};
