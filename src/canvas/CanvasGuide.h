// A ruler guide: a horizontal or vertical line across the canvas that shapes snap to while they are dragged.
// It is a kind of line so that the canvas's hit test, selection and drag treat it like a shape; it is never
// part of the map, never saved and never recorded for undo.
#pragma once

#include "shapes/sLine.h"

#include <cstdint>

// Positions are content pixels at the guide's zoom pZoom. A position of 0 or less means "none on that
// axis", so the canvas never makes or moves a guide to 0 or below: a guide's start point has x 0 exactly
// when it is horizontal.
class CanvasGuide : public sLine {
public:
    static constexpr int32_t kNoX = -1000000;
    static constexpr int32_t kNoY = -10000000;
    // The far end of the line in picture pixels.
    static constexpr int32_t kLength = 10000;

    // A vertical guide at x when x > 0 (from y down to the far end), else a horizontal one at y; the
    // positions are content pixels at the zoom.
    CanvasGuide(int32_t x, int32_t y, double zoom = 1.0);

    int32_t mx = kNoX; // a vertical guide's x
    int32_t my = kNoY; // a horizontal guide's y
    // Written by Closeby(shape): the distance that would bring the shape's left edge onto the guide.
    int32_t AdjustLeft = 0;
    // Set by a move: the next drawing shows the position label, and clears it.
    bool IsMoving = false;

    bool IsHorizontal() const { return my > 0; }
    // Whether the content point lies within 3 pixels of the guide (a vertical guide answers for x, a
    // horizontal one for y).
    bool Closeby(int32_t x, int32_t y) const;
    // Whether the shape's left or right edge lies within 10 pixels of a vertical guide; sets AdjustLeft.
    bool Closeby(const sItem& shape);

    // Along the free axis only, never to 0 or below.
    void MoveObject(int32_t dx, int32_t dy) override;
    // A blue line, with the position label in picture pixels after a move.
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool flag) override;
    // Rescaled the way shapes rescale, so that a guide and a shape snapped to it stay together.
    void SetZoom(double zoom) override;

private:
    void drawLabel(Graphics& g, int32_t hpos, int32_t vpos) const;
};
