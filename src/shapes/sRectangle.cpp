// The rectangle kind.
#include "shapes/sRectangle.h"

// Both edges count, so a box 20 wide is hit in 21 columns; while an extent is negative only the handles hit.
bool sRectangle::InBounds(int32_t x, int32_t y)
{
    if (InHandle(x, y) > 0)
        return true;
    return left <= x && int64_t(x) <= int64_t(left) + width && top <= y && int64_t(y) <= int64_t(top) + height;
}

QString sRectangle::ShapeType() const
{
    return QStringLiteral("RECT");
}

QString sRectangle::GetShapeTypeForHTML() const
{
    return QStringLiteral("rect");
}

void sRectangle::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin)
{
    sItem::DrawInto(g, hpos, vpos, origin);
}

QString sRectangle::GetPointsForHTML() const
{
    return sItem::GetPointsForHTML();
}

void sRectangle::SetPoints(const QString& text)
{
    sItem::SetPoints(text);
}

QString sRectangle::GetPointsForXML() const
{
    return sItem::GetPointsForXML();
}

void sRectangle::SetPointsFromHTML(const QString& coords)
{
    sItem::SetPointsFromHTML(coords);
}
