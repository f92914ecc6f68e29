// An elliptical hot spot inscribed in its bounds: its identity and its hit test.
// Ovals are written to HTML maps without a shape name, so no map reader brings them back as ovals.
#pragma once

#include "shapes/sCommonRect.h"

class sOval : public sCommonRect {
public:
    bool InBounds(int32_t x, int32_t y) override;
    QString ShapeType() const override;
    // Painting, the area coordinates and the project-file point text; they answer as sItem does until
    // the drawing, map-markup and project-file code fills them in.
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin) override;
    QString GetPointsForHTML() const override;
    void SetPoints(const QString& text) override;
    QString GetPointsForXML() const override;
};
