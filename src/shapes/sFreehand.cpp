// The freehand stroke: a growing list of points drawn as connected segments.
#include "shapes/sFreehand.h"

#include "framework/Graphics.h"

#include <algorithm>

// Collects a stroke as two parallel coordinate lists and paints it as a chain of lines. A press
// and each drag step append to both lists, so equal indexes make one point and list order is
// drawing order. The remaining overrides leave the stroke unmovable, unhittable and never closed.
void sFreehand::MouseDown(int32_t x, int32_t y)
{
    changed();
    pointsX.push_back(x);
    pointsY.push_back(y);
}

void sFreehand::MouseDrag(int32_t x, int32_t y)
{
    changed();
    MouseDown(x, y);
}

void sFreehand::SetProperties(bool, const QColor& colour, int32_t penThickness)
{
    changed();
    strokeColor = colour;
    strokeThickness = penThickness;
}

void sFreehand::DrawInto(Graphics& g)
{
    g.setPenWidth(strokeThickness);
    g.setPenHeight(strokeThickness);
    g.setForeColor(strokeColor);
    const size_t n = std::min(pointsX.size(), pointsY.size());
    // Segment i ends at point i, so three points give two lines and a single point draws nothing.
    for (size_t i = 1; i < n; ++i)
        g.DrawLine(pointsX[i - 1], pointsY[i - 1], pointsX[i], pointsY[i]);
}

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

std::shared_ptr<sItem> sFreehand::DetachedCopy() const
{
    return detachedCopyOf(*this);
}
