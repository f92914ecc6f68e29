// A freehand stroke through the points it was dragged along. No tool makes one and maps never hold one;
// the canvas can create it, and then it only gathers points.
#pragma once

#include "shapes/sItem.h"

#include <vector>

// The stroke has its own colour and thickness, separate from sItem's drawing attributes; only its own
// three-argument SetProperties sets them. Its own DrawInto, MouseDown and SetProperties sit beside the
// base operations without hiding them: the canvas's full-argument calls still reach sItem's.
class sFreehand : public sItem {
public:
    int32_t strokeThickness = 0;
    QColor strokeColor = QColor(0, 0, 0);
    std::vector<int32_t> pointsX;
    std::vector<int32_t> pointsY; // always as long as pointsX

    using sItem::DrawInto;
    using sItem::MouseDown;
    using sItem::SetProperties;

    std::shared_ptr<sItem> DetachedCopy() const override;
    void MoveObject(int32_t dx, int32_t dy) override;
    void MouseUp(int32_t x, int32_t y) override;
    bool InBounds(int32_t x, int32_t y) override;
    // Appends the point.
    void MouseDrag(int32_t x, int32_t y) override;
    bool isClosed() const override;
    void setClosed(bool value) override;
    bool HasStarted() const override;

    // The stroke at its stored points, without scroll offsets, in the stroke's colour and thickness.
    virtual void DrawInto(Graphics& g);
    // Appends the point.
    virtual void MouseDown(int32_t x, int32_t y);
    // Sets the stroke's colour and thickness; the fill is not kept.
    virtual void SetProperties(bool fill, const QColor& colour, int32_t thickness);
};
