// A change of a shape's properties.
#include "undo/ShapePropertiesUpdated.h"

// Keeps two states of one shape together with the id that finds the live one; the sender-only form
// leaves both states null.
ShapePropertiesUpdated::ShapePropertiesUpdated(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// Both shapes have the same type, so swapped arguments still compile.
ShapePropertiesUpdated::ShapePropertiesUpdated(
    UndoProvider* sender, int OriginalShapeIndex, std::shared_ptr<sItem> NewShape, std::shared_ptr<sItem> OldShape)
    : UndoableAction(sender)
    , NewShape(std::move(NewShape))
    , OldShape(std::move(OldShape))
    , OriginalShapeIndex(OriginalShapeIndex)
{
}

QString ShapePropertiesUpdated::ClassName() const
{
    return QStringLiteral("ShapePropertiesUpdated");
}
