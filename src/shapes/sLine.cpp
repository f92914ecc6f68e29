// The line kind: two points and the guides' hit test. Drawing, moving and zooming are the guides' own.
#include "shapes/sLine.h"

#include <cmath>

void sLine::MouseDown(int32_t x, int32_t y)
{
    changed();
    xC[0] = x;
    yC[0] = y;
}

void sLine::MouseDrag(int32_t x, int32_t y)
{
    changed();
    xC[1] = x;
    yC[1] = y;
}

bool sLine::InBounds(int32_t x, int32_t y)
{
    if (xC[0] == 0)
        return std::abs(double(y) - yC[0]) < 4.0;
    return std::abs(double(x) - xC[0]) < 4.0;
}

void sLine::MoveObject(int32_t, int32_t) { }

void sLine::MouseUp(int32_t, int32_t) { }

void sLine::DrawInto(Graphics&, int32_t, int32_t, bool) { }

bool sLine::isClosed() const
{
    return false;
}

void sLine::setClosed(bool) { }

bool sLine::HasStarted() const
{
    return false;
}

void sLine::SetZoom(double) { }

std::shared_ptr<sItem> sLine::DetachedCopy() const
{
    return detachedCopyOf(*this);
}
