// The object that made an edit and can take it back: the undo stack hands each action back to its
// provider for both Undo and Redo.
#pragma once

#include <QString>
#include <memory>

class UndoableAction;

class UndoProvider {
public:
    virtual ~UndoProvider() = default;

    // Restores the state the action describes and, through FireModifiedEvent, records exactly one action for
    // the opposite change; the stack, then undoing, puts it in the place of this one. Actions the provider
    // does not recognise are ignored.
    virtual void Undo(const std::shared_ptr<UndoableAction>& action) = 0;
    // Hands a new action to the undo stack of the provider's window and makes `name` its menu text.
    virtual void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name) = 0;
    // Called when an action from another provider is recorded after this one's, so a provider that gathers
    // several edits into one action can close it.
    virtual void EndCurrentAction() = 0;
    virtual QString ClassName() const = 0;
};
