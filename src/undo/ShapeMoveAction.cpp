// A shape's bounds before a move or resize.
#include "undo/ShapeMoveAction.h"

// Pairs a shape with the bounds it had before a move or resize, as plain numbers that later moves
// leave alone.
ShapeMoveAction::ShapeMoveAction(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// zoom stays 1.0 and points empty until set after construction.
ShapeMoveAction::ShapeMoveAction(
    UndoProvider* sender, std::shared_ptr<sItem> Shape, int x, int y, int width, int height)
    : UndoableAction(sender)
    , Shape(std::move(Shape))
    , x(x)
    , y(y)
    , width(width)
    , height(height)
{
}

QString ShapeMoveAction::ClassName() const
{
    return QStringLiteral("ShapeMoveAction");
}
