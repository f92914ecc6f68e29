// A shape the canvas removed.
#include "undo/ShapeRemovedAction.h"

// Shares ownership of a removed shape, so the record alone is enough to keep it in existence.
ShapeRemovedAction::ShapeRemovedAction(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// place stays -1 unless it is set after construction.
ShapeRemovedAction::ShapeRemovedAction(UndoProvider* sender, std::shared_ptr<sItem> Shape)
    : UndoableAction(sender)
    , Shape(std::move(Shape))
{
}

QString ShapeRemovedAction::ClassName() const
{
    return QStringLiteral("ShapeRemovedAction");
}
