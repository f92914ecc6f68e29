// A plain shape's drawing kept as the rectangles of its fill and of its border, at one opacity: the pixels its
// picture with a grey mask would put on the canvas, held in memory that follows the outline instead of the
// area, and laid straight onto the target at every draw.
#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class Graphics;

class ShapeRuns {
public:
    // A shape larger than this many pixels is not kept whole: only the part on the target is worked out,
    // at every draw, so that a shape far larger than the view costs what the view does.
    static constexpr int64_t kMaxKeptPixels = int64_t(1) << 24;

    // The rectangle family and the oval: a box width x height, filled with fill and framed inside by a pen
    // of pen x pen in border (a pen wider than half the box borders all of it; no pen, no frame). The
    // transparency runs from 0.0 opaque to 1.0 invisible. Only the part within clip (box coordinates) is
    // worked out.
    static std::shared_ptr<ShapeRuns> box(int64_t width, int64_t height, const QColor& fill, const QColor& border,
        int32_t pen, float transparency, const QRect& clip);
    static std::shared_ptr<ShapeRuns> ellipse(int64_t width, int64_t height, const QColor& fill, const QColor& border,
        int32_t pen, float transparency, const QRect& clip);
    // A polygon's points (the polygon layout, index 0 unused) in a box width x height: filled with fill, its
    // outline drawn with a pen of pen x pen in border where it lies on the fill; nothing outside the fill.
    static std::shared_ptr<ShapeRuns> polygon(std::span<const int32_t> points, int64_t width, int64_t height,
        const QColor& fill, const QColor& border, int32_t pen, float transparency, const QRect& clip);

    // The box the runs were made for (what staleness compares with).
    int64_t width() const { return mWidth; }
    int64_t height() const { return mHeight; }

    // Lays the runs on g with the box's top-left corner at (x, y).
    void draw(Graphics& g, int64_t x, int64_t y) const;

    // The memory held, for the cache budget.
    int64_t bytes() const;
    // Unique among all runs made in the process (never 0), so a repaint can tell them apart after they go.
    uint64_t serial() const { return mSerial; }
    // The colours laid, premultiplied with the opacity.
    QRgb fillPixel() const { return mFillPixel; }
    QRgb borderPixel() const { return mBorderPixel; }

private:
    ShapeRuns(int64_t width, int64_t height, const QColor& fill, const QColor& border, float transparency);

    int64_t mWidth;
    int64_t mHeight;
    QRgb mFillPixel;
    QRgb mBorderPixel;
    uint64_t mSerial;
    // Each in the order of the rectangles' top rows.
    std::vector<QRect> mFill;
    std::vector<QRect> mBorder;
};
