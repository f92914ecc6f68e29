// The rectangle family's drawing through its cached picture, and the oval and circle drawing it shares.
#include "shapes/sCommonRect.h"

#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <cstdlib>

QColor sCommonRect::fillColour() const
{
    return Selected ? SelectionColor : foreColor;
}

bool sCommonRect::drawBoxPicture(
    Graphics& g, int32_t hpos, int32_t vpos, bool atOrigin, const ShapePicture::Render& render)
{
    const bool stale = !PictureCache || PictureCache->Width() != width || PictureCache->Height() != height;
    int64_t x = left, y = top;
    if (width < 0)
        x += width;
    if (height < 0)
        y += height;
    if (atOrigin)
        x = y = 0;
    return ShapePicture::draw(
        g, PictureCache, stale, std::llabs(width), std::llabs(height), x - hpos, y - vpos, render);
}

void sCommonRect::drawEllipse(Graphics& g, int32_t hpos, int32_t vpos, bool throughPicture)
{
    const int32_t w = ShapePicture::clampToInt32(std::llabs(width));
    const int32_t h = ShapePicture::clampToInt32(std::llabs(height));
    const auto render = [this, w, h](Picture& picture, int64_t ox, int64_t oy) {
        const int32_t x = ShapePicture::clampToInt32(-ox), y = ShapePicture::clampToInt32(-oy);
        Graphics& pg = picture.Graphics();
        pg.setPenWidth(thickness);
        pg.setPenHeight(thickness);
        pg.setForeColor(fillColour());
        pg.FillOval(x, y, w, h);
        pg.setForeColor(BorderColor);
        pg.DrawOval(x, y, w, h);
        Graphics& mask = picture.Mask()->Graphics();
        mask.setForeColor(QColor(255, 255, 255));
        mask.FillRect(0, 0, picture.Width(), picture.Height());
        mask.setForeColor(ShapePicture::transparencyGrey(Transparency));
        mask.FillOval(x, y, w, h);
    };
    if (!throughPicture || width == 0 || height == 0 || !drawBoxPicture(g, hpos, vpos, false, render)) {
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
