// The polygon's drawing: its fill and its outline where it lies on the fill, kept as runs, the direct drawing
// of a polygon still short of three points, and the point handles.
#include "shapes/sPolygon.h"

#include "framework/Graphics.h"
#include "shapes/ShapePicture.h"
#include "shapes/ShapeRuns.h"

#include <algorithm>

void sPolygon::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool)
{
    const int32_t n = NumberOfPoints();
    bool drawn = false;
    if (n >= 3) {
        const bool stale = !runsCache || PointsAdjusted;
        PointsAdjusted = false;
        const int64_t left = LeftEdge(), top = TopEdge();
        // At least 10 x 10 so that a flat polygon still has a box; the pen hangs right of and below the
        // outline, hence the thickness.
        const int64_t width = std::max<int64_t>(int64_t(RightEdge()) - left, 10) + thickness;
        const int64_t height = std::max<int64_t>(int64_t(BottomEdge()) - top, 10) + thickness;
        const int64_t x = left - hpos, y = top - vpos;
        const auto make = [&](const QRect& clip) {
            const PointList local = GetLocalPoints();
            return ShapeRuns::polygon(local, width, height, Selected ? SelectionColor : foreColor, BorderColor,
                thickness, Transparency, clip);
        };
        if (width <= 0 || height <= 0) {
            // A pen thinner than nothing leaves no box: drawn directly below.
            runsCache.reset();
        } else if (width * height > ShapeRuns::kMaxKeptPixels) {
            // Only the part on g, worked out afresh at each draw and not kept.
            runsCache.reset();
            const QRect clip = ShapePicture::visiblePart(g, x, y, width, height);
            if (!clip.isEmpty())
                make(clip)->draw(g, x, y);
        } else {
            if (stale) {
                runsCache.reset();
                runsCache = make(QRect(0, 0, int(width), int(height)));
            }
            runsCache->draw(g, x, y);
        }
        drawn = width > 0 && height > 0;
    }
    if (!drawn) {
        const PointList adjusted = GetAdjustedPoints(hpos, vpos);
        g.setForeColor(foreColor);
        g.setPenWidth(thickness);
        g.setPenHeight(thickness);
        if (fill)
            g.FillPolygon(adjusted);
        else
            g.DrawPolygon(adjusted);
    }
    if (!Selected)
        return;
    for (int32_t k = 1; k <= n; ++k) {
        const int64_t x = int64_t(Points[size_t(2 * k - 1)]) - hpos, y = int64_t(Points[size_t(2 * k)]) - vpos;
        g.setForeColor(QColor(0, 0, 0));
        g.FillRect(ShapePicture::clampToInt32(x - 5), ShapePicture::clampToInt32(y - 5), 10, 10);
        g.setForeColor(QColor(225, 225, 225));
        g.FillRect(ShapePicture::clampToInt32(x - 4), ShapePicture::clampToInt32(y - 4), 8, 8);
    }
}
