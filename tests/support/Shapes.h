// New shapes by the canvas's tool codes, for tests that run one case over several kinds.
#pragma once

#include "shapes/sCircle.h"
#include "shapes/sFreehand.h"
#include "shapes/sLine.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace TestSupport {

// "RECT", "OVAL", "CIRC", "POLY", "LINE", "FRHD"; any other code gives a plain sItem.
inline std::shared_ptr<sItem> newShape(const QString& code)
{
    if (code == u"RECT")
        return std::make_shared<sRectangle>();
    if (code == u"OVAL")
        return std::make_shared<sOval>();
    if (code == u"CIRC")
        return std::make_shared<sCircle>();
    if (code == u"POLY")
        return std::make_shared<sPolygon>();
    if (code == u"LINE")
        return std::make_shared<sLine>();
    if (code == u"FRHD")
        return std::make_shared<sFreehand>();
    return std::make_shared<sItem>();
}

// A rectangle, oval or circle with the given box, stored at the zoom.
inline std::shared_ptr<sCommonRect> newBox(
    const QString& code, int32_t left, int32_t top, int32_t width, int32_t height, double zoom = 1.0)
{
    auto box = std::dynamic_pointer_cast<sCommonRect>(newShape(code));
    if (box) {
        box->left = left;
        box->top = top;
        box->width = width;
        box->height = height;
        box->pZoom = zoom;
    }
    return box;
}

// Sets a shape's left, top, width and height through its setters (shapes of the rectangle family).
inline void setBounds(sItem& shape, const QRect& bounds)
{
    shape.SetLeft(bounds.x());
    shape.SetTop(bounds.y());
    shape.SetWidth(bounds.width());
    shape.SetHeight(bounds.height());
}

// A named rectangle, oval or circle with that box, at zoom 1.
inline std::shared_ptr<sCommonRect> namedBox(const QString& code, const QString& name, const QRect& bounds)
{
    auto box = newBox(code, bounds.x(), bounds.y(), bounds.width(), bounds.height());
    box->Name = name;
    return box;
}

// A named rectangle with those bounds.
inline std::shared_ptr<sRectangle> rectangle(const QString& name, const QRect& bounds)
{
    return std::static_pointer_cast<sRectangle>(namedBox(QStringLiteral("RECT"), name, bounds));
}

// A polygon with the points x1, y1, x2, y2... (the placeholder at index 0 is added), stored at the zoom.
inline std::shared_ptr<sPolygon> newPolygon(const std::vector<int32_t>& points, double zoom = 1.0)
{
    auto polygon = std::make_shared<sPolygon>();
    polygon->Points.insert(polygon->Points.end(), points.begin(), points.end());
    polygon->pZoom = zoom;
    return polygon;
}

}
