// A rectangular hot spot: its identity and its hit test (the bounds, edges included, or a handle).
#pragma once

#include "shapes/sCommonRect.h"

class sRectangle : public sCommonRect {
public:
    bool InBounds(int32_t x, int32_t y) override;
    QString ShapeType() const override;
    QString GetShapeTypeForHTML() const override;

    // Painting, the area coordinates and the project-file point text; they answer as sItem does until
    // the drawing, map-markup and project-file code fills them in.
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin) override;
    QString GetPointsForHTML() const override;
    void SetPoints(const QString& text) override;
    QString GetPointsForXML() const override;
    void SetPointsFromHTML(const QString& coords) override;
};
