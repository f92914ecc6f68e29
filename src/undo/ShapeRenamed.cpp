// A shape's change of name.
#include "undo/ShapeRenamed.h"

// Stores a rename as the shape's id and two copied names, without holding the shape itself.
ShapeRenamed::ShapeRenamed(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// Both names are QStrings, so swapping them compiles and reverses the rename.
ShapeRenamed::ShapeRenamed(UndoProvider* sender, int ShapeIndex, const QString& NewName, const QString& OldName)
    : UndoableAction(sender)
    , ShapeIndex(ShapeIndex)
    , OldName(OldName)
    , NewName(NewName)
{
}

QString ShapeRenamed::ClassName() const
{
    return QStringLiteral("ShapeRenamed");
}
