// The whole-pixel rasteriser behind Graphics: each shape as the rectangles of the pixels it covers, by the
// pixel rules Graphics.h states, and the blend of a colour over a row of pixels. Every result is clipped to
// the rectangle given; coordinates are 64-bit so that far-off shapes cannot overflow before the clip.
#pragma once

#include <QRgb>
#include <cstdint>
#include <span>
#include <vector>

class QRect;

namespace Rasteriser {

// Adds the pixels x0 .. x1 - 1, y0 .. y1 - 1 clipped to the bounds.
void addRect(std::vector<QRect>& out, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const QRect& bounds);

// One rectangle a row, rows top to bottom.
std::vector<QRect> oval(int64_t x, int64_t y, int64_t width, int64_t height, const QRect& clip);
// The oval less the one inset by the pen.
std::vector<QRect> ovalFrame(
    int64_t x, int64_t y, int64_t width, int64_t height, int64_t penWidth, int64_t penHeight, const QRect& clip);
std::vector<QRect> roundRect(
    int64_t x, int64_t y, int64_t width, int64_t height, int64_t arcWidth, int64_t arcHeight, const QRect& clip);
// The rounded rectangle less the one inset by the pen, whose arcs are smaller by twice the pen.
std::vector<QRect> roundRectFrame(int64_t x, int64_t y, int64_t width, int64_t height, int64_t arcWidth,
    int64_t arcHeight, int64_t penWidth, int64_t penHeight, const QRect& clip);
// Rectangles that do not overlap.
std::vector<QRect> line(
    int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t penWidth, int64_t penHeight, const QRect& clip);
// The runs of each row left to right, rows top to bottom.
std::vector<QRect> polygon(std::span<const int32_t> points, const QRect& clip);
// Rectangles that do not overlap.
std::vector<QRect> outline(std::span<const int32_t> points, int32_t penWidth, int32_t penHeight, const QRect& clip);

// Lays the premultiplied colour over count pixels, each below kept by transparency / 255.
void blendRow(QRgb* row, int count, QRgb colour, uint32_t transparency);

}
