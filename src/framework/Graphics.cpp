// The drawing context of pictures, masks and widgets. Shapes are rasterised here into whole-pixel
// rectangles and only those are handed to QPainter, so their pixels are the same on every platform
// and under every Qt version.
#include "framework/Graphics.h"

#include "framework/Picture.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// Adds the pixels x0 .. x1 - 1, y0 .. y1 - 1 clipped to the bounds; 64-bit so that far-off shapes
// cannot overflow before the clip.
void addRect(std::vector<QRect>& out, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const QRect& bounds)
{
    x0 = std::max<int64_t>(x0, bounds.left());
    y0 = std::max<int64_t>(y0, bounds.top());
    x1 = std::min<int64_t>(x1, int64_t(bounds.right()) + 1);
    y1 = std::min<int64_t>(y1, int64_t(bounds.bottom()) + 1);
    if (x0 < x1 && y0 < y1)
        out.emplace_back(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
}

// Floor division in 128 bits: the products of two coordinate differences exceed 64 bits at the extremes.
int64_t floorDiv(__int128 n, __int128 d)
{
    __int128 q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return int64_t(q);
}

// The ellipse inscribed in a rectangle, sampled at pixel centres.
struct Ellipse {
    double cx, cy, a, b;
    int64_t top, bottom; // rows, inclusive

    Ellipse(int64_t x, int64_t y, int64_t w, int64_t h)
        : cx(double(x) + double(w) / 2.0)
        , cy(double(y) + double(h) / 2.0)
        , a(double(w) / 2.0)
        , b(double(h) / 2.0)
        , top(y)
        , bottom(y + h - 1)
    {
    }

    // The pixels i0 .. i1 of the row whose centres lie inside or on the ellipse; false when none.
    bool row(int64_t j, int64_t& i0, int64_t& i1) const
    {
        if (j < top || j > bottom)
            return false;
        const double dy = (double(j) + 0.5 - cy) / b;
        const double t = 1.0 - dy * dy;
        if (t < 0.0)
            return false;
        const double half = a * std::sqrt(t) + 1e-9;
        i0 = int64_t(std::ceil(cx - half - 0.5));
        i1 = int64_t(std::floor(cx + half - 0.5));
        return i0 <= i1;
    }
};

// A rectangle with corners cut along the ellipse arcW x arcH, row by row.
struct RoundRect {
    int64_t x, y, w, h;
    Ellipse corner; // the ellipse inscribed in (0, 0, arcW, arcH)
    int64_t arcW, arcH;

    RoundRect(int64_t x, int64_t y, int64_t w, int64_t h, int64_t aw, int64_t ah)
        : x(x)
        , y(y)
        , w(w)
        , h(h)
        , corner(0, 0, std::clamp<int64_t>(aw, 0, w), std::clamp<int64_t>(ah, 0, h))
        , arcW(std::clamp<int64_t>(aw, 0, w))
        , arcH(std::clamp<int64_t>(ah, 0, h))
    {
    }

    bool row(int64_t j, int64_t& i0, int64_t& i1) const
    {
        if (w <= 0 || h <= 0 || j < y || j >= y + h)
            return false;
        const int64_t r = j - y;
        int64_t inset = 0;
        if (arcW > 0 && arcH > 0) {
            // Rows in the top or bottom half of the corner ellipse are cut; the ellipse is symmetric, so
            // the right end mirrors the left one.
            int64_t ellipseRow = -1;
            if (2 * r + 1 < arcH)
                ellipseRow = r;
            else if (2 * (h - 1 - r) + 1 < arcH)
                ellipseRow = arcH - h + r;
            if (ellipseRow >= 0) {
                int64_t e0 = 0, e1 = 0;
                inset = corner.row(ellipseRow, e0, e1) ? std::min(e0, arcW / 2) : arcW / 2;
            }
        }
        i0 = x + inset;
        i1 = x + w - 1 - inset;
        return i0 <= i1;
    }
};

// The pixels of a shape given row by row (its row(j, i0, i1) gives pixels i0 .. i1 of row j), rows top to
// bottom within the clip.
template <typename Rows>
std::vector<QRect> filledRows(const Rows& shape, int64_t top, int64_t bottom, const QRect& clip)
{
    std::vector<QRect> rects;
    const int64_t to = std::min<int64_t>(bottom, clip.bottom());
    for (int64_t j = std::max<int64_t>(top, clip.top()); j <= to; ++j) {
        int64_t i0 = 0, i1 = 0;
        if (shape.row(j, i0, i1))
            addRect(rects, i0, j, i1 + 1, j + 1, clip);
    }
    return rects;
}

// The outer shape less the inner one, row by row: a frame.
template <typename Rows>
std::vector<QRect> framedRows(const Rows& outer, const Rows& inner, int64_t top, int64_t bottom, const QRect& clip)
{
    std::vector<QRect> rects;
    const int64_t to = std::min<int64_t>(bottom, clip.bottom());
    for (int64_t j = std::max<int64_t>(top, clip.top()); j <= to; ++j) {
        int64_t o0 = 0, o1 = 0, n0 = 0, n1 = 0;
        if (!outer.row(j, o0, o1))
            continue;
        if (inner.row(j, n0, n1)) {
            addRect(rects, o0, j, n0, j + 1, clip);
            addRect(rects, n1 + 1, j, o1 + 1, j + 1, clip);
        } else {
            addRect(rects, o0, j, o1 + 1, j + 1, clip);
        }
    }
    return rects;
}

struct Point64 {
    int64_t x, y;
};

std::vector<Point64> pointsOf(std::span<const int32_t> list)
{
    std::vector<Point64> points;
    const size_t count = list.empty() ? 0 : (list.size() - 1) / 2;
    points.reserve(count);
    for (size_t k = 1; k <= count; ++k)
        points.push_back({ list[2 * k - 1], list[2 * k] });
    return points;
}

// The line's pixels with the pen rectangle hung right of and below each, as rectangles that may overlap.
// The walk runs along the major axis, one pixel per step, and only over the part within the bounds, so a
// line with far-off ends costs no more than the bounds.
void addLine(std::vector<QRect>& rects, Point64 p, Point64 q, int64_t penW, int64_t penH, const QRect& bounds)
{
    const bool xMajor = std::llabs(q.x - p.x) >= std::llabs(q.y - p.y);
    // (major, minor) coordinates: x and y for a flat line, y and x for a steep one.
    int64_t pm = xMajor ? p.x : p.y, pn = xMajor ? p.y : p.x;
    int64_t qm = xMajor ? q.x : q.y, qn = xMajor ? q.y : q.x;
    if (pm > qm) {
        std::swap(pm, qm);
        std::swap(pn, qn);
    }
    const int64_t penMajor = xMajor ? penW : penH, penMinor = xMajor ? penH : penW;
    const int64_t dm = qm - pm, dn = qn - pn;
    // The stamps at major m0 .. m1, all at minor n, as one rectangle.
    const auto run = [&](int64_t m0, int64_t m1, int64_t n) {
        if (xMajor)
            addRect(rects, m0, n, m1 + penMajor, n + penMinor, bounds);
        else
            addRect(rects, n, m0, n + penMinor, m1 + penMajor, bounds);
    };
    const int64_t from = std::max<int64_t>(pm, int64_t(xMajor ? bounds.left() : bounds.top()) - penMajor + 1);
    const int64_t to = std::min<int64_t>(qm, xMajor ? bounds.right() : bounds.bottom());
    int64_t runStart = from;
    int64_t runMinor = 0;
    for (int64_t m = from; m <= to; ++m) {
        const int64_t n = dm == 0 ? pn : pn + floorDiv(__int128(2) * (m - pm) * dn + dm, __int128(2) * dm);
        if (m == from) {
            runMinor = n;
        } else if (n != runMinor) {
            run(runStart, m - 1, runMinor);
            runStart = m;
            runMinor = n;
        }
        if (m == to)
            run(runStart, m, runMinor);
    }
}

// The union of rectangles, each pixel once, as few rectangles: the pixels are marked in a coverage map
// over the rectangles' common bounds (a band of rows at a time, so the map stays small) and read back as
// runs per row, a run continuing the same run of the row above growing that rectangle. The cost follows
// the pixels covered; a QRegion built one rectangle at a time costs time in the square of their number.
std::vector<QRect> unionOf(const std::vector<QRect>& rects)
{
    if (rects.size() < 2)
        return rects;
    QRect area;
    for (const QRect& r : rects)
        area |= r;
    std::vector<QRect> out;
    const int width = area.width();
    constexpr int64_t kMapBytes = int64_t(1) << 24;
    const int band = int(std::clamp<int64_t>(kMapBytes / width, 1, area.height()));
    std::vector<uint8_t> map(size_t(width) * size_t(band));
    // The runs of the row above: (first column, last column, index of its rectangle in out).
    struct Run {
        int x0, x1;
        size_t rect;
    };
    std::vector<Run> above, here;
    for (int top = area.top(); top <= area.bottom(); top += band) {
        const int rows = std::min(band, area.bottom() + 1 - top);
        std::fill(map.begin(), map.begin() + ptrdiff_t(width) * rows, uint8_t(0));
        for (const QRect& r : rects) {
            const int y0 = std::max(r.top(), top);
            const int y1 = std::min(r.bottom(), top + rows - 1);
            for (int y = y0; y <= y1; ++y) {
                uint8_t* row = map.data() + size_t(y - top) * size_t(width);
                std::fill(row + (r.left() - area.left()), row + (r.right() + 1 - area.left()), uint8_t(1));
            }
        }
        for (int j = 0; j < rows; ++j) {
            const uint8_t* row = map.data() + size_t(j) * size_t(width);
            const int y = top + j;
            here.clear();
            size_t k = 0;
            for (int i = 0; i < width;) {
                if (!row[i]) {
                    ++i;
                    continue;
                }
                const int start = i;
                while (i < width && row[i])
                    ++i;
                const int x0 = area.left() + start;
                const int x1 = area.left() + i - 1;
                while (k < above.size() && above[k].x0 < x0)
                    ++k;
                if (k < above.size() && above[k].x0 == x0 && above[k].x1 == x1) {
                    out[above[k].rect].setBottom(y);
                    here.push_back({ x0, x1, above[k].rect });
                } else {
                    out.emplace_back(x0, y, x1 - x0 + 1, 1);
                    here.push_back({ x0, x1, out.size() - 1 });
                }
            }
            std::swap(above, here);
        }
    }
    return out;
}
}

namespace {

// The blend a painter applies to a premultiplied picture over what lies below: the colour plus the pixel
// below times the transparency, each channel rounded as (x * t + (x * t >> 8) + 128) >> 8. The vector forms
// compute the very same numbers, four or eight pixels at a time.
void blendRowScalar(QRgb* row, int count, QRgb colour, uint32_t transparency)
{
    for (int i = 0; i < count; ++i) {
        const uint32_t below = row[i];
        uint32_t rb = (below & 0xff00ff) * transparency;
        rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        uint32_t ag = ((below >> 8) & 0xff00ff) * transparency;
        ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        row[i] = colour + (ag | rb);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void blendRowAvx2(QRgb* row, int count, QRgb colour, uint32_t transparency)
{
    const __m256i low = _mm256_set1_epi32(0x00ff00ff);
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i factor = _mm256_set1_epi16(short(transparency));
    const __m256i source = _mm256_set1_epi32(int(colour));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
        __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(below, 8), factor);
        __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(below, low), factor);
        ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
        rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
        const __m256i product = _mm256_or_si256(_mm256_andnot_si256(low, ag), _mm256_srli_epi16(rb, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_add_epi32(product, source));
    }
    if (i < count) {
        // The last pixels through a mask, so that a short run costs one step too.
        const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lanes);
        int* at = reinterpret_cast<int*>(row + i);
        const __m256i below = _mm256_maskload_epi32(at, mask);
        __m256i ag = _mm256_mullo_epi16(_mm256_srli_epi16(below, 8), factor);
        __m256i rb = _mm256_mullo_epi16(_mm256_and_si256(below, low), factor);
        ag = _mm256_add_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), half);
        rb = _mm256_add_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), half);
        const __m256i product = _mm256_or_si256(_mm256_andnot_si256(low, ag), _mm256_srli_epi16(rb, 8));
        _mm256_maskstore_epi32(at, mask, _mm256_add_epi32(product, source));
    }
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

void blendRow(QRgb* row, int count, QRgb colour, uint32_t transparency)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (kHasAvx2) {
        blendRowAvx2(row, count, colour, transparency);
        return;
    }
#endif
    blendRowScalar(row, count, colour, transparency);
}

}

// The blend target and what it was worked out from.
struct Graphics::BlendTargetState {
    BlendTarget target;
    bool known = false;
    QTransform transform;
    bool clipping = false;
};

Graphics::Graphics(QImage& image)
    : mImage(&image)
{
}

Graphics::Graphics(Picture& picture)
    : mImage(&picture.mImage)
    , mPicture(&picture)
{
}

Graphics::Graphics(QPainter& painter, int32_t width, int32_t height)
    : mBorrowed(&painter)
    , mBorrowedWidth(width)
    , mBorrowedHeight(height)
{
}

Graphics::~Graphics() = default;

int32_t Graphics::Width() const
{
    return mBorrowed ? mBorrowedWidth : (mImage ? mImage->width() : 0);
}

int32_t Graphics::Height() const
{
    return mBorrowed ? mBorrowedHeight : (mImage ? mImage->height() : 0);
}

QRect Graphics::bounds() const
{
    const QRect device(0, 0, Width(), Height());
    if (!mBorrowed)
        return device;
    // A borrowed painter may be translated or scaled; clip in its own coordinates, with a margin for
    // pixels that fall partly on the device.
    bool invertible = false;
    const QTransform inverse = mBorrowed->transform().inverted(&invertible);
    if (!invertible)
        return QRect();
    return inverse.mapRect(device).adjusted(-1, -1, 1, 1);
}

template <typename Paint> void Graphics::paint(Paint&& paintWith)
{
    if (mBorrowed) {
        // Only what the operations change is put back: a full save() and restore() costs as much as drawing a
        // small picture, and a canvas paint draws hundreds of them.
        QPainter& painter = *mBorrowed;
        const QPainter::RenderHints hints = painter.renderHints();
        const QPainter::CompositionMode mode = painter.compositionMode();
        const QPen pen = painter.pen();
        const QFont font = painter.font();
        if (hints.testFlag(QPainter::Antialiasing))
            painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintWith(painter);
        const QPainter::RenderHints now = painter.renderHints();
        if (now != hints) {
            painter.setRenderHints(now & ~hints, false);
            painter.setRenderHints(hints & ~now, true);
        }
        painter.setCompositionMode(mode);
        if (painter.pen() != pen)
            painter.setPen(pen);
        if (painter.font() != font)
            painter.setFont(font);
        return;
    }
    if (!mImage || mImage->isNull())
        return;
    QPainter painter(mImage);
    paintWith(painter);
    painter.end();
    if (mPicture)
        mPicture->touch();
}

void Graphics::fillRects(const std::vector<QRect>& rects)
{
    if (rects.empty())
        return;
    const QColor color = mForeColor;
    // An opaque colour going into an image of our own is written straight into its pixels, the values a
    // painter would write: beginning a painter costs more than filling a small shape does, and a map's
    // first paint fills every shape's picture several times.
    const bool direct = !mBorrowed && mImage && !mImage->isNull() && color.alpha() == 255
        && (mImage->format() == QImage::Format_RGB32 || mImage->format() == QImage::Format_ARGB32
            || mImage->format() == QImage::Format_ARGB32_Premultiplied);
    if (direct) {
        const QRgb value = color.rgba();
        const QRect area = mImage->rect();
        for (const QRect& rect : rects) {
            const QRect r = rect & area;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(mImage->scanLine(y)) + r.left(), r.width(), value);
        }
        if (mPicture)
            mPicture->touch();
        return;
    }
    paint([&](QPainter& painter) {
        for (const QRect& r : rects)
            painter.fillRect(r, color);
    });
}

void Graphics::FillRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    std::vector<QRect> rects;
    addRect(rects, x, y, int64_t(x) + width, int64_t(y) + height, bounds());
    fillRects(rects);
}

void Graphics::DrawRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || mPenWidth <= 0 || mPenHeight <= 0)
        return;
    const int64_t x0 = x, y0 = y, x1 = int64_t(x) + width, y1 = int64_t(y) + height;
    const QRect clip = bounds();
    std::vector<QRect> rects;
    if (2 * int64_t(mPenWidth) >= width || 2 * int64_t(mPenHeight) >= height) {
        addRect(rects, x0, y0, x1, y1, clip);
    } else {
        addRect(rects, x0, y0, x1, y0 + mPenHeight, clip);
        addRect(rects, x0, y1 - mPenHeight, x1, y1, clip);
        addRect(rects, x0, y0 + mPenHeight, x0 + mPenWidth, y1 - mPenHeight, clip);
        addRect(rects, x1 - mPenWidth, y0 + mPenHeight, x1, y1 - mPenHeight, clip);
    }
    fillRects(rects);
}

void Graphics::FillOval(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    fillRects(ovalPixels(x, y, width, height, bounds()));
}

void Graphics::DrawOval(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || mPenWidth <= 0 || mPenHeight <= 0)
        return;
    if (2 * int64_t(mPenWidth) >= width || 2 * int64_t(mPenHeight) >= height) {
        FillOval(x, y, width, height);
        return;
    }
    const Ellipse outer(x, y, width, height);
    const Ellipse inner(int64_t(x) + mPenWidth, int64_t(y) + mPenHeight, int64_t(width) - 2 * mPenWidth,
        int64_t(height) - 2 * mPenHeight);
    fillRects(framedRows(outer, inner, outer.top, outer.bottom, bounds()));
}

void Graphics::FillRoundRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t arcWidth, int32_t arcHeight)
{
    if (width <= 0 || height <= 0)
        return;
    const RoundRect shape(x, y, width, height, arcWidth, arcHeight);
    fillRects(filledRows(shape, y, int64_t(y) + height - 1, bounds()));
}

void Graphics::DrawRoundRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t arcWidth, int32_t arcHeight)
{
    if (width <= 0 || height <= 0 || mPenWidth <= 0 || mPenHeight <= 0)
        return;
    if (2 * int64_t(mPenWidth) >= width || 2 * int64_t(mPenHeight) >= height) {
        FillRoundRect(x, y, width, height, arcWidth, arcHeight);
        return;
    }
    const RoundRect outer(x, y, width, height, arcWidth, arcHeight);
    const RoundRect inner(int64_t(x) + mPenWidth, int64_t(y) + mPenHeight, int64_t(width) - 2 * mPenWidth,
        int64_t(height) - 2 * mPenHeight, int64_t(arcWidth) - 2 * mPenWidth, int64_t(arcHeight) - 2 * mPenHeight);
    fillRects(framedRows(outer, inner, y, int64_t(y) + height - 1, bounds()));
}

void Graphics::FillPolygon(std::span<const int32_t> list)
{
    fillRects(polygonPixels(list, bounds()));
}

void Graphics::DrawPolygon(std::span<const int32_t> list)
{
    fillRects(outlinePixels(list, mPenWidth, mPenHeight, bounds()));
}

void Graphics::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (mPenWidth <= 0 || mPenHeight <= 0)
        return;
    std::vector<QRect> rects;
    addLine(rects, { x1, y1 }, { x2, y2 }, mPenWidth, mPenHeight, bounds());
    fillRects(unionOf(rects));
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, int32_t x, int32_t y)
{
    if (!picture)
        return;
    DrawPicture(picture, x, y, picture->Width(), picture->Height(), 0, 0, picture->Width(), picture->Height());
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, int32_t x, int32_t y, int32_t destWidth,
    int32_t destHeight, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight)
{
    if (!picture || destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return;
    const QRect wanted(srcX, srcY, srcWidth, srcHeight);
    const QRect source = wanted & QRect(0, 0, picture->Width(), picture->Height());
    if (source.isEmpty())
        return;
    // The part of the source that lies outside the picture takes its share of the destination along.
    const double sx = double(destWidth) / srcWidth;
    const double sy = double(destHeight) / srcHeight;
    const QRectF target(x + (source.x() - wanted.x()) * sx, y + (source.y() - wanted.y()) * sy, source.width() * sx,
        source.height() * sy);
    const bool scaled = destWidth != srcWidth || destHeight != srcHeight;
    QImage image = picture->toImage();
    QRectF from(source);
    if (scaled && source != image.rect()) {
        // Scaling a part on its own keeps the pixels beside it from bleeding in at the edges.
        image = image.copy(source);
        from = QRectF(image.rect());
    }
    paint([&](QPainter& painter) {
        if (painter.testRenderHint(QPainter::SmoothPixmapTransform) != scaled)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
        painter.drawImage(target, image, from);
    });
}

QFont Graphics::font() const
{
    const bool small = mTextFont.compare(QLatin1String("smallSystem"), Qt::CaseInsensitive) == 0;
    QFont f = (small || mTextFont.isEmpty() || mTextFont.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        ? QGuiApplication::font()
        : QFont(mTextFont);
    // "smallSystem" is the application's font at the small size: 11 where the normal size is 13.
    if (small && mTextSize <= 0)
        f.setPointSizeF(f.pointSizeF() * 11.0 / 13.0);
    if (mTextSize > 0)
        f.setPixelSize(mTextSize);
    f.setBold(mBold);
    f.setItalic(mItalic);
    return f;
}

double Graphics::StringWidth(const QString& text) const
{
    return QFontMetricsF(font()).horizontalAdvance(text);
}

int32_t Graphics::StringHeight(const QString& text, int32_t wrapWidth) const
{
    const QFontMetrics metrics(font());
    if (wrapWidth <= 0)
        return metrics.height() * int32_t(text.count(u'\n') + 1);
    return metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, text).height();
}

int32_t Graphics::TextHeight() const
{
    return QFontMetrics(font()).height();
}

int32_t Graphics::TextAscent() const
{
    return QFontMetrics(font()).ascent();
}

void Graphics::DrawString(const QString& text, int32_t x, int32_t y, int32_t wrapWidth)
{
    if (text.isEmpty())
        return;
    const QFont f = font();
    const int32_t ascent = QFontMetrics(f).ascent();
    paint([&](QPainter& painter) {
        painter.setFont(f);
        painter.setPen(mForeColor);
        if (wrapWidth > 0)
            painter.drawText(
                QRect(x, y - ascent, wrapWidth, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        else
            painter.drawText(QPoint(x, y), text);
    });
}

std::vector<QRect> Graphics::ovalPixels(int64_t x, int64_t y, int64_t width, int64_t height, const QRect& clip)
{
    if (width <= 0 || height <= 0)
        return {};
    const Ellipse oval(x, y, width, height);
    return filledRows(oval, oval.top, oval.bottom, clip);
}

std::vector<QRect> Graphics::polygonPixels(std::span<const int32_t> list, const QRect& clip)
{
    const std::vector<Point64> points = pointsOf(list);
    if (points.size() < 3)
        return {};
    // The edges that cross some row, by their first row; each row takes the edges that begin at it and
    // lets go of those that ended, so a row costs the edges it crosses, not all of them.
    struct Edge {
        int64_t first, last; // rows whose centres the edge crosses
        Point64 a, b;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
        const Point64& a = points[k];
        const Point64& b = points[(k + 1) % points.size()];
        if (a.y == b.y)
            continue;
        // Centres yc = j + 0.5 with ylo <= yc < yhi: rows ylo .. yhi - 1.
        edges.push_back({ std::min(a.y, b.y), std::max(a.y, b.y) - 1, a, b });
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.first < r.first; });
    int64_t minY = points[0].y, maxY = points[0].y;
    for (const Point64& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::vector<QRect> rects;
    std::vector<double> crossings;
    std::vector<const Edge*> active;
    size_t next = 0;
    const int64_t from = std::max<int64_t>(minY, clip.top());
    const int64_t to = std::min<int64_t>(maxY - 1, clip.bottom());
    for (int64_t j = from; j <= to; ++j) {
        while (next < edges.size() && edges[next].first <= j)
            active.push_back(&edges[next++]);
        std::erase_if(active, [j](const Edge* e) { return e->last < j; });
        const double yc = double(j) + 0.5;
        crossings.clear();
        for (const Edge* e : active)
            crossings.push_back(
                double(e->a.x) + (yc - double(e->a.y)) * double(e->b.x - e->a.x) / double(e->b.y - e->a.y));
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int64_t i0 = int64_t(std::ceil(crossings[k] - 0.5));
            const int64_t i1 = int64_t(std::ceil(crossings[k + 1] - 0.5));
            addRect(rects, i0, j, i1, j + 1, clip);
        }
    }
    return rects;
}

std::vector<QRect> Graphics::outlinePixels(
    std::span<const int32_t> list, int32_t penWidth, int32_t penHeight, const QRect& clip)
{
    const std::vector<Point64> points = pointsOf(list);
    if (points.empty() || penWidth <= 0 || penHeight <= 0)
        return {};
    std::vector<QRect> rects;
    if (points.size() == 1)
        addLine(rects, points[0], points[0], penWidth, penHeight, clip);
    for (size_t k = 0; points.size() > 1 && k < points.size(); ++k)
        addLine(rects, points[k], points[(k + 1) % points.size()], penWidth, penHeight, clip);
    return unionOf(rects);
}

const Graphics::BlendTarget& Graphics::blendTarget()
{
    if (!mBlendTarget)
        mBlendTarget = std::make_unique<BlendTargetState>();
    BlendTargetState& state = *mBlendTarget;
    const auto blendable = [](const QImage& image) {
        return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    };
    if (!mBorrowed) {
        state.target = {};
        if (mImage && !mImage->isNull() && blendable(*mImage)) {
            state.target.image = mImage;
            state.target.clip = { mImage->rect() };
            state.target.clipBottom = mImage->height() - 1;
        }
        return state.target;
    }
    // Straight into the paint event's image only where the painter would put a picture's pixels one to one:
    // a raster image reached by a whole-pixel offset, drawn at full opacity; the painter's clip and the
    // system clip (the part of the window being painted) still hold.
    QPainter& painter = *mBorrowed;
    const QTransform transform = painter.deviceTransform();
    const bool clipping = painter.hasClipping();
    if (state.known && transform == state.transform && clipping == state.clipping)
        return state.target;
    state.target = {};
    state.known = true;
    state.transform = transform;
    state.clipping = clipping;
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0)
        return state.target;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return state.target;
    auto* image = static_cast<QImage*>(device);
    if (image->isNull() || !blendable(*image))
        return state.target;
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx())
        || transform.dy() != std::round(transform.dy()))
        return state.target;
    const QPoint origin(int(transform.dx()), int(transform.dy()));
    QRegion clip = engine->systemClip();
    clip = clip.isEmpty() ? QRegion(image->rect()) : clip & image->rect();
    if (clipping)
        clip &= painter.clipRegion().translated(origin);
    state.target.image = image;
    state.target.origin = origin;
    state.target.clip.assign(clip.begin(), clip.end());
    state.target.clipBottom = clip.boundingRect().bottom();
    return state.target;
}

void Graphics::blendRects(std::span<const QRect> rects, QPoint offset, QRgb premultiplied)
{
    const uint32_t alpha = qAlpha(premultiplied);
    if (rects.empty() || alpha == 0)
        return;
    const BlendTarget& target = blendTarget();
    if (!target.image) {
        // A painter that scales, prints or fades: the picture's own way, a picture of the colour per rectangle.
        paint([&](QPainter& painter) {
            for (const QRect& rect : rects) {
                QImage tile(rect.size(), QImage::Format_ARGB32_Premultiplied);
                if (tile.isNull())
                    continue;
                tile.fill(premultiplied);
                painter.drawImage(rect.topLeft() + offset, tile);
            }
        });
        return;
    }
    const uint32_t transparency = 255 - alpha;
    // The painter's own pointer to the pixels: the image is not detached behind its back.
    uchar* bits = mBorrowed ? const_cast<uchar*>(target.image->constBits()) : target.image->bits();
    const qsizetype stride = target.image->bytesPerLine();
    const int dx = offset.x() + target.origin.x(), dy = offset.y() + target.origin.y();
    for (const QRect& rect : rects) {
        const int x0 = rect.left() + dx, x1 = rect.right() + dx, y0 = rect.top() + dy, y1 = rect.bottom() + dy;
        if (y0 > target.clipBottom)
            break;
        for (const QRect& allowed : target.clip) {
            const int left = std::max(x0, allowed.left()), right = std::min(x1, allowed.right());
            const int top = std::max(y0, allowed.top()), bottom = std::min(y1, allowed.bottom());
            if (left > right || top > bottom)
                continue;
            const int count = right - left + 1;
            for (int y = top; y <= bottom; ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y) + left;
                if (alpha == 255)
                    std::fill_n(row, count, premultiplied);
                else
                    blendRow(row, count, premultiplied, transparency);
            }
        }
    }
    if (mPicture)
        mPicture->touch();
}
