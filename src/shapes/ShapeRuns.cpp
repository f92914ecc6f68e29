// The fill and border rectangles of plain shapes, worked out with the graphics' own pixel rules so that they
// cover exactly what the shape's picture and its mask would.
#include "shapes/ShapeRuns.h"

#include "framework/Graphics.h"
#include "shapes/ShapePicture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <limits>

namespace {

// The pixel a colour leaves in a picture's bitmap over the pixel below: itself when opaque, else laid over it.
// The border lies over the fill, the fill over the new picture's white.
QRgb bitmapPixel(const QColor& colour, QRgb below)
{
    if (colour.alpha() == 255)
        return colour.rgba();
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(below);
    Graphics g(one);
    g.setForeColor(colour);
    g.FillRect(0, 0, 1, 1);
    return one.pixel(0, 0);
}

// A bitmap pixel with the mask's opacity, as the picture's painted form holds it.
QRgb maskedPixel(QRgb pixel, float transparency)
{
    const int alpha = 255 - ShapePicture::transparencyGrey(transparency).red();
    return qPremultiply((pixel & 0x00FFFFFF) | (QRgb(alpha) << 24));
}

// Pieces of rows, given row by row top to bottom and left to right within a row, joined with the same piece
// of the row above into taller rectangles.
class RowJoiner {
public:
    explicit RowJoiner(std::vector<QRect>& out)
        : mOut(out)
    {
    }
    void add(int64_t y, int64_t x0, int64_t x1) // pixels x0 .. x1 of row y
    {
        if (x0 > x1)
            return;
        if (y != mRow) {
            if (y == mRow + 1)
                mAbove.swap(mHere);
            else
                mAbove.clear();
            mHere.clear();
            mNext = 0;
            mRow = y;
        }
        while (mNext < mAbove.size() && mOut[mAbove[mNext]].left() < x0)
            ++mNext;
        if (mNext < mAbove.size() && mOut[mAbove[mNext]].left() == x0 && mOut[mAbove[mNext]].right() == x1) {
            mOut[mAbove[mNext]].setBottom(int(y));
            mHere.push_back(mAbove[mNext]);
            return;
        }
        mOut.emplace_back(int(x0), int(y), int(x1 - x0 + 1), 1);
        mHere.push_back(mOut.size() - 1);
    }

private:
    std::vector<QRect>& mOut;
    std::vector<size_t> mAbove, mHere;
    size_t mNext = 0;
    int64_t mRow = std::numeric_limits<int64_t>::min();
};

// Coordinates within this far of the target's origin are moved in 32 bits.
constexpr int64_t kNear = int64_t(1) << 30;

int32_t toInt32(int64_t value)
{
    return ShapePicture::clampToInt32(value);
}

}

ShapeRuns::ShapeRuns(int64_t width, int64_t height, const QColor& fill, const QColor& border, float transparency)
    : mWidth(width)
    , mHeight(height)
{
    const QRgb fillBitmap = bitmapPixel(fill, 0xFFFFFFFF);
    mFillPixel = maskedPixel(fillBitmap, transparency);
    mBorderPixel = maskedPixel(bitmapPixel(border, fillBitmap), transparency);
    static std::atomic<uint64_t> lastSerial { 0 };
    mSerial = ++lastSerial;
}

std::shared_ptr<ShapeRuns> ShapeRuns::box(int64_t width, int64_t height, const QColor& fill, const QColor& border,
    int32_t pen, float transparency, const QRect& clip)
{
    std::shared_ptr<ShapeRuns> runs(new ShapeRuns(width, height, fill, border, transparency));
    const QRect area = QRect(0, 0, toInt32(width), toInt32(height)) & clip;
    const auto add = [&area](std::vector<QRect>& out, int64_t x, int64_t y, int64_t w, int64_t h) {
        const QRect r = QRect(toInt32(x), toInt32(y), toInt32(w), toInt32(h)) & area;
        if (!r.isEmpty())
            out.push_back(r);
    };
    if (pen <= 0) {
        add(runs->mFill, 0, 0, width, height);
    } else if (2 * int64_t(pen) >= width || 2 * int64_t(pen) >= height) {
        add(runs->mBorder, 0, 0, width, height);
    } else {
        add(runs->mBorder, 0, 0, width, pen);
        add(runs->mBorder, 0, height - pen, width, pen);
        add(runs->mBorder, 0, pen, pen, height - 2 * pen);
        add(runs->mBorder, width - pen, pen, pen, height - 2 * pen);
        add(runs->mFill, pen, pen, width - 2 * pen, height - 2 * pen);
        std::sort(runs->mBorder.begin(), runs->mBorder.end(),
            [](const QRect& l, const QRect& r) { return l.top() < r.top(); });
    }
    return runs;
}

std::shared_ptr<ShapeRuns> ShapeRuns::ellipse(int64_t width, int64_t height, const QColor& fill, const QColor& border,
    int32_t pen, float transparency, const QRect& clip)
{
    std::shared_ptr<ShapeRuns> runs(new ShapeRuns(width, height, fill, border, transparency));
    const QRect area = QRect(0, 0, toInt32(width), toInt32(height)) & clip;
    const std::vector<QRect> outer = Graphics::ovalPixels(0, 0, width, height, area);
    if (pen <= 0) {
        runs->mFill = outer;
    } else if (2 * int64_t(pen) >= width || 2 * int64_t(pen) >= height) {
        runs->mBorder = outer;
    } else {
        // The frame is the oval less the one inset by the pen; what it leaves inside is the fill.
        const std::vector<QRect> inner = Graphics::ovalPixels(pen, pen, width - 2 * pen, height - 2 * pen, area);
        RowJoiner fills(runs->mFill), borders(runs->mBorder);
        size_t k = 0;
        for (const QRect& row : outer) {
            const int64_t y = row.top(), o0 = row.left(), o1 = row.right();
            while (k < inner.size() && inner[k].top() < y)
                ++k;
            if (k == inner.size() || inner[k].top() != y) {
                borders.add(y, o0, o1);
                continue;
            }
            const int64_t n0 = inner[k].left(), n1 = inner[k].right();
            borders.add(y, o0, std::min(n0 - 1, o1));
            fills.add(y, std::max(n0, o0), std::min(n1, o1));
            borders.add(y, std::max(n1 + 1, o0), o1);
        }
    }
    runs->mFill.shrink_to_fit();
    runs->mBorder.shrink_to_fit();
    return runs;
}

std::shared_ptr<ShapeRuns> ShapeRuns::polygon(std::span<const int32_t> points, int64_t width, int64_t height,
    const QColor& fill, const QColor& border, int32_t pen, float transparency, const QRect& clip)
{
    std::shared_ptr<ShapeRuns> runs(new ShapeRuns(width, height, fill, border, transparency));
    const QRect area = QRect(0, 0, toInt32(width), toInt32(height)) & clip;
    const std::vector<QRect> inside = Graphics::polygonPixels(points, area);
    std::vector<QRect> outline = Graphics::outlinePixels(points, pen, pen, area);
    std::sort(outline.begin(), outline.end(), [](const QRect& l, const QRect& r) { return l.top() < r.top(); });
    // Each row of the fill is split where the outline crosses it: the outline shows only over the fill.
    RowJoiner fills(runs->mFill), borders(runs->mBorder);
    std::vector<const QRect*> active;
    std::vector<std::pair<int64_t, int64_t>> crossing;
    size_t next = 0;
    int64_t activeRow = std::numeric_limits<int64_t>::min();
    for (const QRect& run : inside) {
        const int64_t y = run.top();
        if (y != activeRow) {
            activeRow = y;
            while (next < outline.size() && outline[next].top() <= y)
                active.push_back(&outline[next++]);
            std::erase_if(active, [y](const QRect* r) { return r->bottom() < y; });
            crossing.clear();
            for (const QRect* r : active)
                crossing.emplace_back(r->left(), r->right());
            std::sort(crossing.begin(), crossing.end());
        }
        int64_t x = run.left();
        const int64_t end = run.right();
        for (const auto& [c0, c1] : crossing) {
            if (c1 < x)
                continue;
            if (c0 > end)
                break;
            fills.add(y, x, c0 - 1);
            borders.add(y, std::max(c0, x), std::min(c1, end));
            x = c1 + 1;
            if (x > end)
                break;
        }
        fills.add(y, x, end);
    }
    runs->mFill.shrink_to_fit();
    runs->mBorder.shrink_to_fit();
    return runs;
}

void ShapeRuns::draw(Graphics& g, int64_t x, int64_t y) const
{
    if (x >= -kNear && x <= kNear && y >= -kNear && y <= kNear) {
        const QPoint at { int(x), int(y) };
        g.blendRects(mFill, at, mFillPixel);
        g.blendRects(mBorder, at, mBorderPixel);
        return;
    }
    // A far corner (a huge shape's part in view, or a shape far out of it): moved in 64 bits, then what
    // still lies far out is pinned there, out of sight.
    const auto moved = [x, y](const std::vector<QRect>& rects) {
        std::vector<QRect> out;
        for (const QRect& r : rects) {
            const int64_t l = std::clamp<int64_t>(r.left() + x, -kNear, kNear);
            const int64_t t = std::clamp<int64_t>(r.top() + y, -kNear, kNear);
            const int64_t rt = std::clamp<int64_t>(int64_t(r.right()) + x, -kNear, kNear);
            const int64_t b = std::clamp<int64_t>(int64_t(r.bottom()) + y, -kNear, kNear);
            out.emplace_back(QPoint(int(l), int(t)), QPoint(int(rt), int(b)));
        }
        return out;
    };
    g.blendRects(moved(mFill), QPoint(), mFillPixel);
    g.blendRects(moved(mBorder), QPoint(), mBorderPixel);
}

int64_t ShapeRuns::bytes() const
{
    return int64_t(sizeof(ShapeRuns)) + int64_t(mFill.capacity() + mBorder.capacity()) * int64_t(sizeof(QRect));
}
