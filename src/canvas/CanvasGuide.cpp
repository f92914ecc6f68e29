// The guide's geometry, snapping tests, moves, zoom and drawing.
#include "canvas/CanvasGuide.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>

// Keeps a guide's position twice, as mx or my and as the line's end points in xC and yC. Moves and
// zoom changes must update both, because snapping and the label read the first while drawing reads
// the second. A start x of exactly 0 marks a horizontal line, which is how MoveObject picks the
// axis it may change.
CanvasGuide::CanvasGuide(int32_t x, int32_t y, double zoom)
{
    // A zero, negative, infinite or NaN zoom is ignored, leaving pZoom as the base class set it;
    // SetZoom later divides by it.
    if (zoom > 0.0 && std::isfinite(zoom))
        pZoom = zoom;
    // The far end follows the zoom, so that a guide made at any zoom spans the same part of the picture.
    const int32_t farEnd = Numbers::roundToInt32(kLength * pZoom);
    if (x > 0)
        mx = x;
    if (y > 0)
        my = y;
    if (x > 0) {
        xC = { x, x };
        yC = { y, farEnd };
    } else {
        xC = { 0, farEnd };
        yC = { y, y };
    }
}

bool CanvasGuide::Closeby(int32_t x, int32_t y) const
{
    // An unset axis holds a huge negative mark, so its distance stays large for ordinary points
    // and one expression serves both directions.
    return std::abs(double(x) - std::abs(double(mx))) < 3.0 || std::abs(double(y) - std::abs(double(my))) < 3.0;
}

bool CanvasGuide::Closeby(const sItem& shape)
{
    // Cleared first, so a match on the right edge alone leaves 0. With the guide at 100, a left
    // edge at 94 gives 6 and one at 107 gives -7.
    AdjustLeft = 0;
    const double guide = std::abs(double(mx));
    const double left = std::abs(double(shape.LeftEdge()));
    if (std::abs(left - guide) < 10.0) {
        AdjustLeft = Numbers::toInt32(guide - left);
        return true;
    }
    return std::abs(std::abs(double(shape.RightEdge())) - guide) < 10.0;
}

void CanvasGuide::MoveObject(int32_t dx, int32_t dy)
{
    changed();
    if (xC[0] != 0) {
        const int32_t moved = std::max(1, Numbers::toInt32(double(xC[0]) + dx));
        // The far end shifts by the clamped distance, not by dx, which keeps the line straight:
        // from x 5 with dx -20, both ends land on 1.
        xC[1] = Numbers::toInt32(double(xC[1]) + (double(moved) - xC[0]));
        xC[0] = moved;
        mx = xC[0];
    } else {
        const int32_t moved = std::max(1, Numbers::toInt32(double(yC[0]) + dy));
        yC[1] = Numbers::toInt32(double(yC[1]) + (double(moved) - yC[0]));
        yC[0] = moved;
        my = yC[0];
    }
    IsMoving = true;
}

void CanvasGuide::SetZoom(double zoom)
{
    changed();
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return;
    const double from = pZoom;
    // Rounds to a whole picture pixel before scaling up: 100 going from zoom 1.5 to 2 becomes 67,
    // then 134, where direct scaling would give 133.
    const auto rescale
        = [&](int32_t value) { return Numbers::roundToInt32(Numbers::roundToInt32(value / from) * zoom); };
    // An unset position stays the mark it is.
    if (mx != kNoX)
        mx = rescale(mx);
    if (my != kNoY)
        my = rescale(my);
    for (int32_t& x : xC)
        x = rescale(x);
    for (int32_t& y : yC)
        y = rescale(y);
    pZoom = zoom;
}

void CanvasGuide::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool)
{
    g.setForeColor(QColor(0, 0, 255));
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.DrawLine(Numbers::toInt32(double(xC[0]) - hpos), Numbers::toInt32(double(yC[0]) - vpos),
        Numbers::toInt32(double(xC[1]) - hpos), Numbers::toInt32(double(yC[1]) - vpos));
    if (IsMoving) {
        drawLabel(g, hpos, vpos);
        IsMoving = false;
    }
}

void CanvasGuide::drawLabel(Graphics& g, int32_t hpos, int32_t vpos) const
{
    const bool horizontal = IsHorizontal();
    const int32_t position = horizontal ? my : mx;
    const QString label = QString::number(Numbers::roundToInt32(position / pZoom));
    g.setTextSize(10);
    const int32_t boxWidth = int32_t(g.StringWidth(label)) + 8;
    const int32_t boxHeight = g.StringHeight(label, 0) + 5;
    const int32_t ascent = g.TextAscent();
    int32_t boxX, boxY, textX, textY;
    if (horizontal) {
        // Only the position follows the scroll offset; the box stays at the view's left edge, or
        // at its top for a vertical guide, so scrolling along the line never hides it.
        const int32_t y = Numbers::toInt32(double(position) - vpos);
        boxX = 2;
        boxY = y + 2;
        textX = 5;
        textY = y + 5 + ascent;
    } else {
        const int32_t x = Numbers::toInt32(double(position) - hpos);
        boxX = x + 2;
        boxY = 1;
        textX = x + 5;
        textY = 4 + ascent;
    }
    g.setForeColor(QColor(200, 200, 200));
    g.FillRoundRect(boxX, boxY, boxWidth, boxHeight, 10, 10);
    g.setForeColor(QColor(150, 150, 150));
    g.DrawRoundRect(boxX, boxY, boxWidth, boxHeight, 10, 10);
    g.setForeColor(QColor(100, 100, 100));
    g.DrawString(label, textX, textY);
}
