// A window for an undo stack under test: records the modified marks and menu texts the stack sets and,
// like the undo-aware window, runs menu enabling (HasUndo, HasRedo, the menu texts) at once when asked.
#pragma once

#include "undo/UndoStack.h"
#include "undo/UndoStackWindow.h"

#include <QList>

class FakeUndoStackWindow final : public UndoStackWindow {
public:
    UndoStack* stack = nullptr; // not owned; set it once the stack exists
    QList<bool> modifiedMarks; // one per SetAquaChangeFlag, the stack's HasChanged at the time
    QString undoText;
    QString redoText;
    bool undoEnabled = false;
    bool redoEnabled = false;
    int menuRefreshes = 0;

    void SetAquaChangeFlag() override { modifiedMarks << (stack && stack->HasChanged()); }
    void setUndoMenuText(const QString& text) override { undoText = text; }
    void setRedoMenuText(const QString& text) override { redoText = text; }
    void refreshMenuEnabling() override
    {
        ++menuRefreshes;
        if (stack) {
            undoEnabled = stack->HasUndo();
            redoEnabled = stack->HasRedo();
            stack->SetMenuTexts();
        }
    }
};
