// One recorded edit: the provider that can take it back and its menu text.
#include "undo/UndoableAction.h"

UndoableAction::UndoableAction(UndoProvider* sender)
    : sender(sender)
{
}

UndoableAction::~UndoableAction() = default;

QString UndoableAction::ClassName() const
{
    return QStringLiteral("UndoableAction");
}
