// One recorded edit: the provider that can take it back and the text the Edit menu shows for it. Actions
// are plain data; their providers interpret them.
#pragma once

#include <QString>

class UndoProvider;

class UndoableAction {
public:
    explicit UndoableAction(UndoProvider* sender);
    virtual ~UndoableAction();

    virtual QString ClassName() const;

    // Not owned: the provider is a window or one of its controls, which outlives the window's stack and so
    // every action on it.
    UndoProvider* sender = nullptr;
    // Shown after "Undo " or "Redo "; empty until the provider or the stack names the action.
    QString menuText;
};
