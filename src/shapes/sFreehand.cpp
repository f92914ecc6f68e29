// The freehand stroke: a growing list of points drawn as connected segments.
#include "shapes/sFreehand.h"

void sFreehand::MouseDown(int32_t x, int32_t y)
{
    pointsX.push_back(x);
    pointsY.push_back(y);
}

void sFreehand::MouseDrag(int32_t x, int32_t y)
{
    MouseDown(x, y);
}

void sFreehand::SetProperties(bool, const QColor& colour, int32_t penThickness)
{
    strokeColor = colour;
    strokeThickness = penThickness;
}

void sFreehand::DrawInto(Graphics&) { }

bool sFreehand::InBounds(int32_t, int32_t)
{
    return false;
}

void sFreehand::MoveObject(int32_t, int32_t) { }

void sFreehand::MouseUp(int32_t, int32_t) { }

bool sFreehand::isClosed() const
{
    return false;
}

void sFreehand::setClosed(bool) { }

bool sFreehand::HasStarted() const
{
    return false;
}
