// A straight line between two points; never part of a map, it is the base of the canvas's ruler guides,
// which keep their position in its points and are hit-tested by its row-or-column test.
#pragma once

#include "shapes/sItem.h"

#include <array>

class sLine : public sItem {
public:
    std::array<int32_t, 2> xC { 0, 0 }; // x of the start point (0) and the end point (1)
    std::array<int32_t, 2> yC { 0, 0 };

    // The canvas's four-argument MouseDown still reaches sItem's, which leaves the start point alone.
    using sItem::MouseDown;

    std::shared_ptr<sItem> DetachedCopy() const override;
    void MoveObject(int32_t dx, int32_t dy) override;
    void MouseUp(int32_t x, int32_t y) override;
    // A start point with x 0 is a horizontal line at its y, any other a vertical one at its x; the end point
    // plays no part, so the whole row or column hits.
    bool InBounds(int32_t x, int32_t y) override;
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin) override;
    // The end point.
    void MouseDrag(int32_t x, int32_t y) override;
    bool isClosed() const override;
    void setClosed(bool value) override;
    bool HasStarted() const override;
    void SetZoom(double zoom) override;

    // The start point.
    virtual void MouseDown(int32_t x, int32_t y);
};
