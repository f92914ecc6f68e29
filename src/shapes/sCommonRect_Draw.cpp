// The rectangle family's drawing through its cached picture, and the oval and circle drawing it shares.
#include "shapes/sCommonRect.h"

#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "shapes/ShapeRuns.h"

#include <algorithm>
#include <cstdlib>

QColor sCommonRect::fillColour() const
{
    return Selected ? SelectionColor : foreColor;
}

// The box's top-left corner in picture coordinates: a negative size extends the box to the left or up.
std::pair<int64_t, int64_t> sCommonRect::boxCorner(bool atOrigin) const
{
    if (atOrigin)
        return { 0, 0 };
    return { int64_t(left) + std::min<int64_t>(width, 0), int64_t(top) + std::min<int64_t>(height, 0) };
}

bool sCommonRect::drawBoxPicture(
    Graphics& g, int32_t hpos, int32_t vpos, bool atOrigin, const ShapePicture::Render& render)
{
    const bool stale = !PictureCache || PictureCache->Width() != width || PictureCache->Height() != height;
    const auto [x, y] = boxCorner(atOrigin);
    return ShapePicture::draw(
        g, PictureCache, stale, std::llabs(width), std::llabs(height), x - hpos, y - vpos, render);
}

void sCommonRect::drawBoxRuns(Graphics& g, int32_t hpos, int32_t vpos, bool atOrigin, bool ellipse)
{
    const int64_t w = std::llabs(width), h = std::llabs(height);
    auto [x, y] = boxCorner(atOrigin);
    x -= hpos;
    y -= vpos;
    const auto make = [&](const QRect& clip) {
        return ellipse ? ShapeRuns::ellipse(w, h, fillColour(), BorderColor, thickness, Transparency, clip)
                       : ShapeRuns::box(w, h, fillColour(), BorderColor, thickness, Transparency, clip);
    };
    if (w * h > ShapeRuns::kMaxKeptPixels) {
        // Only the part on g, worked out afresh at each draw and not kept.
        runsCache.reset();
        const QRect clip = ShapePicture::visiblePart(g, x, y, w, h);
        if (!clip.isEmpty())
            make(clip)->draw(g, x, y);
        return;
    }
    if (!runsCache || runsCache->width() != width || runsCache->height() != height) {
        runsCache.reset();
        runsCache = make(QRect(0, 0, int(w), int(h)));
    }
    runsCache->draw(g, x, y);
}

void sCommonRect::drawEllipse(Graphics& g, int32_t hpos, int32_t vpos, bool throughPicture)
{
    const int32_t w = ShapePicture::clampToInt32(std::llabs(width));
    const int32_t h = ShapePicture::clampToInt32(std::llabs(height));
    if (throughPicture && width != 0 && height != 0) {
        drawBoxRuns(g, hpos, vpos, false, true);
    } else {
        // Drawn from the normalised box, so an opaque oval still shows while it is dragged out inside out.
        const int64_t x = int64_t(left) + std::min(width, 0), y = int64_t(top) + std::min(height, 0);
        g.setForeColor(foreColor);
        g.setPenWidth(thickness);
        g.setPenHeight(thickness);
        if (fill)
            g.FillOval(ShapePicture::clampToInt32(x - hpos), ShapePicture::clampToInt32(y - vpos), w, h);
        else
            g.DrawOval(ShapePicture::clampToInt32(x - hpos), ShapePicture::clampToInt32(y - vpos), w, h);
    }
    DrawHandles(g, hpos, vpos);
}
