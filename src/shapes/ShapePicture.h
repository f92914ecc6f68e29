// How a shape puts its rendered picture on the canvas: through its cached picture when one can be had,
// else through a picture of only the part that lies on the target, so a huge shape at a high zoom is
// still drawn, exactly as the cache would show it, and never crashes the repaint.
#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>

class Graphics;
class Picture;

namespace ShapePicture {

// Draws into a picture (and its mask) the shape's picture less (ox, oy): the whole shape picture when
// both are 0, the part starting at (ox, oy) otherwise.
using Render = std::function<void(Picture& picture, int64_t ox, int64_t oy)>;

// Puts the shape's picture, width x height pixels with its top-left corner at (x, y) of g, on g.
// When stale, or when cache is empty, cache is rebuilt first (the old picture is let go before the new
// one is made). When no picture of that size can be made, cache stays empty and only the part of the
// shape's picture that lies on g is rendered, into a picture of its own that is not kept.
// False when not even that could be made: the caller then draws the shape directly.
bool draw(Graphics& g, std::shared_ptr<Picture>& cache, bool stale, int64_t width, int64_t height, int64_t x, int64_t y,
    const Render& render);

// The mask grey of a transparency: 255 x transparency with the fraction dropped, kept within 0 .. 255.
QColor transparencyGrey(float transparency);

// The part of a box width x height with its top-left corner at (x, y) of g that lies on g, in the box's own
// coordinates; empty when none does.
QRect visiblePart(const Graphics& g, int64_t x, int64_t y, int64_t width, int64_t height);

// A coordinate computed in 64 bits, brought back into the Int32 range the graphics takes. Only shapes
// billions of pixels away from the view are affected, and those are off the view anyway.
int32_t clampToInt32(int64_t value);

}
