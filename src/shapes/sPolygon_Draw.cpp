// The polygon's drawing: its cached picture cut to the outline by the mask, the direct drawing of a
// polygon still short of three points, and the point handles.
#include "shapes/sPolygon.h"

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/ShapePicture.h"

#include <algorithm>

void sPolygon::DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool)
{
    const int32_t n = NumberOfPoints();
    bool drawn = false;
    if (n >= 3) {
        const bool stale = !PictureCache || PointsAdjusted;
        PointsAdjusted = false;
        const int64_t left = LeftEdge(), top = TopEdge();
        // At least 10 x 10 so that a flat polygon still has a picture; the pen hangs right of and below the
        // outline, hence the thickness.
        const int64_t width = std::max<int64_t>(int64_t(RightEdge()) - left, 10) + thickness;
        const int64_t height = std::max<int64_t>(int64_t(BottomEdge()) - top, 10) + thickness;
        const auto render = [this](Picture& picture, int64_t ox, int64_t oy) {
            PointList local = GetLocalPoints();
            if (ox != 0 || oy != 0) {
                for (size_t i = 1; i + 1 < local.size(); i += 2) {
                    local[i] = ShapePicture::clampToInt32(local[i] - ox);
                    local[i + 1] = ShapePicture::clampToInt32(local[i + 1] - oy);
                }
            }
            Graphics& pg = picture.Graphics();
            pg.setForeColor(Selected ? SelectionColor : foreColor);
            pg.setPenWidth(thickness);
            pg.setPenHeight(thickness);
            pg.FillPolygon(local);
            pg.setForeColor(BorderColor);
            pg.DrawPolygon(local);
            Graphics& mask = picture.Mask()->Graphics();
            mask.setForeColor(QColor(255, 255, 255));
            mask.FillRect(0, 0, picture.Width(), picture.Height());
            mask.setForeColor(ShapePicture::transparencyGrey(Transparency));
            mask.FillPolygon(local);
        };
        drawn = ShapePicture::draw(g, PictureCache, stale, width, height, left - hpos, top - vpos, render);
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
