// A rectangular hot spot: its identity and its hit test (the bounds, edges included, or a handle).
#pragma once

#include "shapes/sCommonRect.h"

class sRectangle : public sCommonRect {
public:
    std::shared_ptr<sItem> DetachedCopy() const override;
    // The roll-over picture pShowTransitionPic chooses (null for the plain rectangle or a missing picture).
    std::shared_ptr<Picture> statePicture() const;
    bool InBounds(int32_t x, int32_t y) override;
    QString ShapeType() const override;
    QString GetShapeTypeForHTML() const override;

    // Through the cached picture: fill and border, or the roll-over picture pShowTransitionPic chooses, under
    // the shape's transparency; a box with a zero extent is filled and framed directly. Then the handles.
    // origin puts the picture at (-hpos, -vpos) instead of at the shape's corner.
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin) override;
    // Left, top, right and bottom in picture pixels; right and bottom are sums of separately rounded values.
    qsizetype pointsForHTMLRoom() const override;
    char16_t* writePointsForHTML(char16_t* out) const override;
    char* writePointsForHTML(char* out) const override;
    // Reads left, top, right and bottom as they stand, without the zoom; a right edge left of the left edge
    // gives a negative width.
    void SetPointsFromHTML(const QString& coords) override;

private:
    template <typename Char> Char* writeCoordinates(Char* out) const;
};
