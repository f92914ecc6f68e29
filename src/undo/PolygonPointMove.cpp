// One dragged polygon point.
#include "undo/PolygonPointMove.h"

// Records where a dragged polygon point started, sharing ownership of the shape so that it
// outlives its removal elsewhere.
PolygonPointMove::PolygonPointMove(UndoProvider* sender)
    : UndoableAction(sender)
{
}

// For point 3, MyPoint is 5. zoom and points keep their defaults until set separately.
PolygonPointMove::PolygonPointMove(UndoProvider* sender, std::shared_ptr<sItem> Shape, int MyPoint, int x, int y)
    : UndoableAction(sender)
    , Shape(std::move(Shape))
    , x(x)
    , y(y)
    , MyPoint(MyPoint)
{
}

QString PolygonPointMove::ClassName() const
{
    return QStringLiteral("PolygonPointMove");
}
