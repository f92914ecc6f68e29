// The oval kind.
#include "shapes/sOval.h"

void sOval::MouseUp(int32_t, int32_t)
{
    ConvertCoords();
}

bool sOval::InBounds(int32_t x, int32_t y)
{
    return ellipseContains(x, y) || InHandle(x, y) > 0;
}

bool sOval::isClosed() const
{
    return false;
}

void sOval::setClosed(bool) { }

bool sOval::HasStarted() const
{
    return false;
}

QString sOval::ShapeType() const
{
    return QStringLiteral("OVAL");
}

void sOval::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin)
{
    sItem::DrawInto(g, hpos, vpos, origin);
}

QString sOval::GetPointsForHTML() const
{
    return sItem::GetPointsForHTML();
}

void sOval::SetPoints(const QString& text)
{
    sItem::SetPoints(text);
}

QString sOval::GetPointsForXML() const
{
    return sItem::GetPointsForXML();
}
