// A circular hot spot: its bounds are kept square by the family's Shift constraint, always on for a
// circle; its identity and its hit test, the same as the oval's.
#pragma once

#include "shapes/sCommonRect.h"

class sCircle : public sCommonRect {
public:
    std::shared_ptr<sItem> DetachedCopy() const override;
    bool InBounds(int32_t x, int32_t y) override;
    QString ShapeType() const override;
    QString GetShapeTypeForHTML() const override;

    // Always through the picture (unless an extent is 0).
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin) override;
    // Centre and radius in picture pixels; the radius is half the width, the centre uses both extents.
    qsizetype pointsForHTMLRoom() const override;
    char16_t* writePointsForHTML(char16_t* out) const override;
    char* writePointsForHTML(char* out) const override;
    // Reads centre and radius as they stand, without the zoom; the height becomes the width.
    void SetPointsFromHTML(const QString& coords) override;

private:
    template <typename Char> Char* writeCoordinates(Char* out) const;
};
