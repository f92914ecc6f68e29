// A shape the canvas created.
#include "undo/ShapeCreatedAction.h"

// Ties a newly created shape to the provider that can remove it again, sharing ownership of the
// shape.
ShapeCreatedAction::ShapeCreatedAction(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// The by-value pointer is moved into the field, sparing a second reference count change.
ShapeCreatedAction::ShapeCreatedAction(UndoProvider* sender, std::shared_ptr<sItem> Shape)
    : UndoableAction(sender)
    , Shape(std::move(Shape))
{
}

QString ShapeCreatedAction::ClassName() const
{
    return QStringLiteral("ShapeCreatedAction");
}
