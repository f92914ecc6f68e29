// An elliptical hot spot inscribed in its bounds: its identity and its hit test.
// Ovals are written to HTML maps without a shape name, so no map reader brings them back as ovals.
#pragma once

#include "shapes/sCommonRect.h"

class sOval : public sCommonRect {
public:
    std::shared_ptr<sItem> DetachedCopy() const override;
    bool InBounds(int32_t x, int32_t y) override;
    QString ShapeType() const override;
    // Through the picture only while the shape is see-through; an opaque oval is drawn directly.
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin) override;
    // Left, top, width and height in picture pixels: not a shape any map reader takes, kept as maps have it.
    qsizetype pointsForHTMLRoom() const override;
    char16_t* writePointsForHTML(char16_t* out) const override;
    char* writePointsForHTML(char* out) const override;

private:
    template <typename Char> Char* writeCoordinates(Char* out) const;
};
