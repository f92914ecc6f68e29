// The circle kind.
#include "shapes/sCircle.h"

bool sCircle::InBounds(int32_t x, int32_t y)
{
    return ellipseContains(x, y) || InHandle(x, y) > 0;
}

QString sCircle::ShapeType() const
{
    return QStringLiteral("CIRC");
}

QString sCircle::GetShapeTypeForHTML() const
{
    return QStringLiteral("circle");
}

void sCircle::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin)
{
    sItem::DrawInto(g, hpos, vpos, origin);
}

QString sCircle::GetPointsForHTML() const
{
    return sItem::GetPointsForHTML();
}

void sCircle::SetPoints(const QString& text)
{
    sItem::SetPoints(text);
}

QString sCircle::GetPointsForXML() const
{
    return sItem::GetPointsForXML();
}

void sCircle::SetPointsFromHTML(const QString& coords)
{
    sItem::SetPointsFromHTML(coords);
}
