// A generic change of one value.
#include "undo/ChangeAction.h"

// Carries one value change as variants plus a position. The constructors fill it at once, while
// the Changed overloads overwrite the same record later.
ChangeAction::ChangeAction(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// A lone integer argument lands here as the value: with 5, oldContents is 5 and pos stays 0.
ChangeAction::ChangeAction(UndoProvider* sender, const QVariant& value)
    : UndoableAction(sender)
    , oldContents(value)
{
}

ChangeAction::ChangeAction(UndoProvider* sender, int32_t pos, const QVariant& value)
    : UndoableAction(sender)
    , oldContents(value)
    , pos(pos)
{
}

ChangeAction::ChangeAction(UndoProvider* sender, int32_t pos, const QVariant& oldValue, const QVariant& newValue)
    : UndoableAction(sender)
    , oldContents(oldValue)
    , newContents(newValue)
    , pos(pos)
{
}

QString ChangeAction::ClassName() const
{
    return QStringLiteral("ChangeAction");
}

// Leaves newContents and pos as they were.
void ChangeAction::Changed(const QVariant& value)
{
    oldContents = value;
}

void ChangeAction::Changed(int32_t pos, const QVariant& oldValue, const QVariant& newValue)
{
    this->pos = pos;
    oldContents = oldValue;
    newContents = newValue;
}
