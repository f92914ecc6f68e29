// The cached shape picture, and its fallback to the visible part when the cache cannot be made.
#include "shapes/ShapePicture.h"

#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool fitsInt32(int64_t value)
{
    return value >= 0 && value <= std::numeric_limits<int32_t>::max();
}

// Null when either extent lies outside 0 .. Int32 max, tested before the narrowing casts could
// wrap it, and null when the picture has no mask, so a renderer can rely on Mask().
std::shared_ptr<Picture> newPictureWithMask(int64_t width, int64_t height)
{
    if (!fitsInt32(width) || !fitsInt32(height))
        return nullptr;
    auto picture = Picture::NewPicture(int32_t(width), int32_t(height), 32);
    if (!picture || !picture->Mask())
        return nullptr;
    return picture;
}

}

namespace ShapePicture {

int32_t clampToInt32(int64_t value)
{
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

QRect visiblePart(const Graphics& g, int64_t x, int64_t y, int64_t width, int64_t height)
{
    // In box coordinates: a box 100 wide at x = -30 on a target 50 wide gives x0 = 30 and x1 =
    // min(80, 100) = 80, so 50 columns.
    const int64_t x0 = std::max<int64_t>(-x, 0), y0 = std::max<int64_t>(-y, 0);
    const int64_t x1 = std::min<int64_t>(int64_t(g.Width()) - x, width);
    const int64_t y1 = std::min<int64_t>(int64_t(g.Height()) - y, height);
    if (x0 >= x1 || y0 >= y1 || x1 > std::numeric_limits<int32_t>::max() || y1 > std::numeric_limits<int32_t>::max())
        return QRect();
    return QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
}

QColor transparencyGrey(float transparency)
{
    // Clamped as a double, because converting an out-of-range double to int is undefined; NaN
    // counts as 0, and 0.5 gives 127.
    const double level = std::isnan(transparency) ? 0.0 : std::trunc(255.0 * double(transparency));
    const int grey = int(std::clamp(level, 0.0, 255.0));
    return QColor(grey, grey, grey);
}

bool draw(Graphics& g, std::shared_ptr<Picture>& cache, bool stale, int64_t width, int64_t height, int64_t x, int64_t y,
    const Render& render)
{
    // A failed attempt leaves cache empty, so the next call tries the full size again even when
    // not stale.
    if (stale || !cache) {
        cache.reset();
        cache = newPictureWithMask(width, height);
        if (cache)
            render(*cache, 0, 0);
    }
    if (cache) {
        g.DrawPicture(cache, clampToInt32(x), clampToInt32(y));
        return true;
    }

    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min<int64_t>(x + width, g.Width()), y1 = std::min<int64_t>(y + height, g.Height());
    // Nothing to show counts as drawn, so the caller does not fall back to drawing directly.
    if (x0 >= x1 || y0 >= y1)
        return true;
    const auto part = newPictureWithMask(x1 - x0, y1 - y0);
    if (!part)
        return false;
    // The part starts at x0 on the target, which is x0 - x in the shape's picture: 30 for x = -30.
    render(*part, x0 - x, y0 - y);
    g.DrawPicture(part, int32_t(x0), int32_t(y0));
    return true;
}

}
