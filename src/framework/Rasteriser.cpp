// The whole-pixel rasteriser behind Graphics: shapes become rectangles of whole pixels by rules of our own,
// and a colour is blended over a row of pixels as a painter blends a premultiplied picture, so that the
// pixels are the same on every platform and under every Qt version.
#include "framework/Rasteriser.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

using Rasteriser::addRect;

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
}

namespace Rasteriser {

void addRect(std::vector<QRect>& out, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const QRect& bounds)
{
    x0 = std::max<int64_t>(x0, bounds.left());
    y0 = std::max<int64_t>(y0, bounds.top());
    x1 = std::min<int64_t>(x1, int64_t(bounds.right()) + 1);
    y1 = std::min<int64_t>(y1, int64_t(bounds.bottom()) + 1);
    if (x0 < x1 && y0 < y1)
        out.emplace_back(int(x0), int(y0), int(x1 - x0), int(y1 - y0));
}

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

std::vector<QRect> oval(int64_t x, int64_t y, int64_t width, int64_t height, const QRect& clip)
{
    if (width <= 0 || height <= 0)
        return {};
    const Ellipse oval(x, y, width, height);
    return filledRows(oval, oval.top, oval.bottom, clip);
}

std::vector<QRect> ovalFrame(
    int64_t x, int64_t y, int64_t width, int64_t height, int64_t penWidth, int64_t penHeight, const QRect& clip)
{
    const Ellipse outer(x, y, width, height);
    const Ellipse inner(x + penWidth, y + penHeight, width - 2 * penWidth, height - 2 * penHeight);
    return framedRows(outer, inner, outer.top, outer.bottom, clip);
}

std::vector<QRect> roundRect(
    int64_t x, int64_t y, int64_t width, int64_t height, int64_t arcWidth, int64_t arcHeight, const QRect& clip)
{
    const RoundRect shape(x, y, width, height, arcWidth, arcHeight);
    return filledRows(shape, y, y + height - 1, clip);
}

std::vector<QRect> roundRectFrame(int64_t x, int64_t y, int64_t width, int64_t height, int64_t arcWidth,
    int64_t arcHeight, int64_t penWidth, int64_t penHeight, const QRect& clip)
{
    const RoundRect outer(x, y, width, height, arcWidth, arcHeight);
    const RoundRect inner(x + penWidth, y + penHeight, width - 2 * penWidth, height - 2 * penHeight,
        arcWidth - 2 * penWidth, arcHeight - 2 * penHeight);
    return framedRows(outer, inner, y, y + height - 1, clip);
}

std::vector<QRect> line(
    int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t penWidth, int64_t penHeight, const QRect& clip)
{
    std::vector<QRect> rects;
    addLine(rects, { x1, y1 }, { x2, y2 }, penWidth, penHeight, clip);
    return unionOf(rects);
}

std::vector<QRect> polygon(std::span<const int32_t> list, const QRect& clip)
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

std::vector<QRect> outline(std::span<const int32_t> list, int32_t penWidth, int32_t penHeight, const QRect& clip)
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
}
