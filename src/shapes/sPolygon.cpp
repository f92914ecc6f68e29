// The polygon: its point list, building and closing, navigation, hit tests, moves, bounds and zoom.
#include "shapes/sPolygon.h"

#include "core/StringFunctions.h"
#include "framework/Numbers.h"
#include "shapes/CoordinateText.h"
#include "shapes/ShapeCursor.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t plus(int32_t a, double b)
{
    return Numbers::toInt32(double(a) + b);
}

int32_t lastIndex(const sPolygon::PointList& list)
{
    return int32_t(list.size()) - 1;
}

}

int32_t sPolygon::NumberOfPoints() const
{
    return lastIndex(Points) / 2;
}

int32_t sPolygon::NextPointAfter(int32_t k) const
{
    const int64_t next = int64_t(k) + 1;
    return next >= 1 && next <= NumberOfPoints() ? int32_t(next) : 1;
}

int32_t sPolygon::PointBefore(int32_t k) const
{
    const int64_t before = int64_t(k) - 1;
    return before >= 1 && before <= NumberOfPoints() ? int32_t(before) : NumberOfPoints();
}

void sPolygon::MouseDown(int32_t x, int32_t y, int32_t hpos, int32_t vpos)
{
    changed();
    if (Selected)
        return;
    const int32_t px = plus(x, hpos);
    const int32_t py = plus(y, vpos);
    Points.insert(Points.end(), { px, py, px, py });
    pVPOS = vpos;
    pHPOS = hpos;
}

void sPolygon::MouseDrag(int32_t x, int32_t y)
{
    changed();
    const int32_t n = NumberOfPoints();
    if (n < 1)
        return;
    Points[2 * n - 1] = plus(x, pHPOS);
    Points[2 * n] = Numbers::toInt32(double(y) + pVPOS);
    PointsAdjusted = true;
}

void sPolygon::MouseUp(int32_t, int32_t) { }

bool sPolygon::isClosed() const
{
    return Closed && !Points.empty();
}

void sPolygon::setClosed(bool)
{
    changed();
    ClearArtefacts();
    Closed = true;
    SetSelected(true);
}

bool sPolygon::HasStarted() const
{
    return lastIndex(Points) > 2;
}

bool sPolygon::samePoint(int32_t a, int32_t b) const
{
    return Points[2 * a - 1] == Points[2 * b - 1] && Points[2 * a] == Points[2 * b];
}

// Two passes over the points as a ring. The building clicks leave every press point two or three times
// in a row (press, drag end, rubber band), and the ring comparison also drops a final click on the first
// point. A list of three or more equal points ends with none; below three points neither pass runs.
void sPolygon::ClearArtefacts()
{
    changed();
    if (NumberOfPoints() > 2) {
        int32_t count = NumberOfPoints();
        int32_t steps = 1;
        int32_t a = 1;
        int32_t b = NextPointAfter(1);
        while (steps <= count) {
            if (samePoint(a, b)) {
                RemovePoint(a);
                count = NumberOfPoints();
                a = NextPointAfter(PointBefore(a));
                b = NextPointAfter(a);
            } else {
                ++steps;
                a = NextPointAfter(a);
                b = NextPointAfter(b);
            }
        }
    }
    // An out-and-back excursion A, B, A loses the first A and B. The count is read once, so after
    // removals the pass may go round the ring more than once.
    if (NumberOfPoints() > 2) {
        const int32_t count = NumberOfPoints();
        int32_t steps = 1;
        int32_t a = 1;
        int32_t b = NextPointAfter(NextPointAfter(1));
        while (steps <= count && NumberOfPoints() >= 3) {
            if (samePoint(a, b)) {
                RemovePoint(a);
                const int32_t m = NextPointAfter(PointBefore(a));
                RemovePoint(m);
                a = PointBefore(m);
                b = NextPointAfter(NextPointAfter(a));
            } else {
                a = NextPointAfter(a);
                b = NextPointAfter(b);
                ++steps;
            }
        }
    }
}

void sPolygon::RemovePoint(int32_t k)
{
    changed();
    const int32_t n = NumberOfPoints();
    if (n < 1 || k < 0)
        return;
    if (k > n)
        k = n;
    if (k == 0)
        k = 1;
    const auto first = Points.begin() + (2 * k - 1);
    Points.erase(first, first + 2);
}

// A point's handle reaches 8 pixels on both axes, exactly 8 included.
bool sPolygon::nearPoint(int32_t index, int32_t x, int32_t y) const
{
    const int64_t px = Points[size_t(index)];
    // An unpaired last value is tried as a point whose y equals its x.
    const int64_t py = index == lastIndex(Points) ? px : Points[size_t(index) + 1];
    return std::abs(px - x) <= 8 && std::abs(py - y) <= 8;
}

int32_t sPolygon::InHandle(int32_t x, int32_t y)
{
    DraggingHandle = 0;
    const int32_t last = lastIndex(Points);
    for (int32_t i = 1; i <= last; i += 2) {
        if (nearPoint(i, x, y)) {
            DraggingHandle = i;
            return i;
        }
    }
    return 0;
}

// Half-open edges: on an axis-aligned rectangle the left and top sides are inside, the right and bottom
// sides outside, apart from the reach of the point handles. The crossing is computed in 64 bits, since
// content coordinates of a large picture at a high zoom overflow a 32-bit product.
//
// The edge walk also notes the first point in reach: for a point found outside that is InHandle's answer,
// recorded in DraggingHandle as InHandle records it, without a second walk.
bool sPolygon::InBounds(int32_t x, int32_t y)
{
    const int32_t n = NumberOfPoints();
    if (n < 2)
        return false;
    // Outside the box no edge can be crossed and no handle reached: the answer a whole walk would give.
    const HitBox& box = hitBox();
    if (x < box.left || x > box.right || y < box.top || y > box.bottom) {
        DraggingHandle = 0;
        return false;
    }
    const int32_t* p = Points.data();
    bool inside = false;
    int32_t firstNear = 0;
    int64_t xj = p[2 * n - 1];
    int64_t yj = p[2 * n];
    for (int32_t i = 1; i <= n; ++i) {
        // The edge from the point before i (the last, for point 1) to point i; it counts when exactly one
        // of its ends lies at or above y.
        const int64_t xi = p[2 * i - 1];
        const int64_t yi = p[2 * i];
        if ((yj <= y) != (yi <= y)) {
            const double crossing = double(xj) + double((xi - xj) * (y - yj)) / double(yi - yj);
            if (x < crossing)
                inside = !inside;
        }
        if (firstNear == 0 && uint64_t(xi - x + 8) <= 16 && uint64_t(yi - y + 8) <= 16)
            firstNear = 2 * i - 1;
        xj = xi;
        yj = yi;
    }
    if (inside)
        return true;
    const int32_t last = lastIndex(Points);
    if (firstNear == 0 && last % 2 == 1 && nearPoint(last, x, y))
        firstNear = last;
    DraggingHandle = firstNear;
    return firstNear > 0;
}

const sPolygon::HitBox& sPolygon::hitBox() const
{
    if (mHitBox.of == Points)
        return mHitBox;
    mHitBox.of = Points;
    const int32_t last = lastIndex(Points);
    if (last < 1) {
        mHitBox.left = mHitBox.top = 0;
        mHitBox.right = mHitBox.bottom = -1;
        return mHitBox;
    }
    // x at odd indices, y at even ones; an unpaired last value is a point whose y equals its x.
    const int64_t firstY = last >= 2 ? Points[2] : Points[1];
    int64_t left = Points[1], right = Points[1], top = firstY, bottom = firstY;
    for (int32_t i = 1; i <= last; ++i) {
        const int64_t v = Points[size_t(i)];
        if (i % 2 == 1) {
            left = std::min(left, v);
            right = std::max(right, v);
        }
        if (i % 2 == 0 || i == last) {
            top = std::min(top, v);
            bottom = std::max(bottom, v);
        }
    }
    mHitBox.left = left - 8;
    mHitBox.right = right + 8;
    mHitBox.top = top - 8;
    mHitBox.bottom = bottom + 8;
    return mHitBox;
}

sPolygon::Box sPolygon::bounds() const
{
    Box box;
    const int32_t n = NumberOfPoints();
    if (n < 1)
        return box;
    box.left = box.right = Points[1];
    box.top = box.bottom = Points[2];
    for (int32_t k = 2; k <= n; ++k) {
        box.left = std::min(box.left, Points[2 * k - 1]);
        box.right = std::max(box.right, Points[2 * k - 1]);
        box.top = std::min(box.top, Points[2 * k]);
        box.bottom = std::max(box.bottom, Points[2 * k]);
    }
    return box;
}

int32_t sPolygon::LeftEdge() const
{
    return bounds().left;
}

int32_t sPolygon::TopEdge() const
{
    return bounds().top;
}

int32_t sPolygon::BottomEdge() const
{
    return bounds().bottom;
}

int32_t sPolygon::RightEdge() const
{
    return bounds().right;
}

int32_t sPolygon::XCenter() const
{
    const Box box = bounds();
    return Numbers::roundToInt32((double(box.left) + box.right) / 2.0);
}

int32_t sPolygon::YCenter() const
{
    const Box box = bounds();
    return Numbers::roundToInt32((double(box.top) + box.bottom) / 2.0);
}

// A polygon that only touches the area's border is outside it.
bool sPolygon::InDrawArea(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    return drawBox()->meets(left, top, right, bottom);
}

std::optional<DrawBox> sPolygon::drawBox() const
{
    const Box box = bounds();
    return DrawBox { box.left, box.top, box.right, box.bottom };
}

void sPolygon::MoveObject(int32_t dx, int32_t dy)
{
    changed();
    if (DraggingHandle == 0) {
        MoveBy(dx, dy);
        const Box box = bounds();
        showTagAtPointer(QStringLiteral("Left: %1 Top: %2").arg(box.left).arg(box.top));
    } else {
        AdjustPoint(DraggingHandle, dx, dy);
    }
}

void sPolygon::MoveBy(int32_t dx, int32_t dy)
{
    changed();
    const int32_t n = NumberOfPoints();
    for (int32_t k = 1; k <= n; ++k) {
        Points[2 * k - 1] = plus(Points[2 * k - 1], dx);
        Points[2 * k] = plus(Points[2 * k], dy);
    }
}

void sPolygon::AdjustPoint(int32_t handle, int32_t dx, int32_t dy)
{
    changed();
    if (handle < 1 || int64_t(handle) + 1 > lastIndex(Points))
        return;
    Points[handle] = plus(Points[handle], dx);
    Points[handle + 1] = plus(Points[handle + 1], dy);
    PointsAdjusted = true;
    showTagAtPointer(QStringLiteral("X: %1 Y: %2").arg(Points[handle]).arg(Points[handle + 1]));
}

double sPolygon::DistanceToPoint(int32_t k, int32_t x, int32_t y) const
{
    if (k < 1 || k > NumberOfPoints())
        return 0.0;
    const double dx = double(x) - Points[2 * k - 1];
    const double dy = double(y) - Points[2 * k];
    return std::sqrt(dx * dx + dy * dy);
}

sPolygon::PointList& sPolygon::ScalePoly(double factor, PointList& list)
{
    const int32_t n = lastIndex(list) / 2;
    if (n > 1) {
        for (int32_t i = 1; i <= 2 * n; ++i)
            list[i] = Numbers::roundToInt32(factor * list[i]);
    }
    return list;
}

void sPolygon::Scale(double factorX, double)
{
    changed();
    ScalePoly(factorX, Points);
}

// Out to the new zoom from the picture points, which the last scaling remembers, so no round trip moves a
// point. A zoom that is not a positive number is refused.
void sPolygon::SetZoom(double zoom)
{
    changed();
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return;
    const PointList picture = picturePoints();
    pZoom = zoom;
    scaleFromPicture(picture);
    PointsAdjusted = true;
}

sPolygon::PointList sPolygon::picturePoints() const
{
    if (pZoom == 1.0)
        return Points;
    PointList picture = Points;
    const int32_t n = lastIndex(picture) / 2;
    if (n <= 1)
        return picture;
    const bool remembered = !mZoomedTo.empty() && mZoomedTo.size() == mZoomedFrom.size();
    for (int32_t i = 1; i <= 2 * n; ++i) {
        const size_t at = size_t(i);
        if (remembered && at < mZoomedTo.size() && mZoomedTo[at] == Points[at])
            picture[at] = mZoomedFrom[at];
        else
            picture[at] = Numbers::roundToInt32(Points[at] / pZoom);
    }
    return picture;
}

void sPolygon::scaleFromPicture(const PointList& picture)
{
    Points = picture;
    // At zoom 1.0 the points are their own picture points: nothing to remember, and a large map loads
    // without two more copies of every list.
    if (pZoom == 1.0) {
        mZoomedFrom.clear();
        mZoomedTo.clear();
        return;
    }
    ScalePoly(pZoom, Points);
    mZoomedFrom = picture;
    mZoomedTo = Points;
}

sPolygon::PointList sPolygon::GetLocalPoints() const
{
    const Box box = bounds();
    return GetAdjustedPoints(box.left, box.top);
}

sPolygon::PointList sPolygon::GetAdjustedPoints(int32_t dx, int32_t dy) const
{
    const int32_t n = NumberOfPoints();
    PointList list;
    list.reserve(size_t(2 * n + 1));
    list.push_back(0);
    for (int32_t k = 1; k <= n; ++k) {
        list.push_back(plus(Points[2 * k - 1], -double(dx)));
        list.push_back(plus(Points[2 * k], -double(dy)));
    }
    return list;
}

// The second point's x grows by 100 before the third point is read from it, so the third lies 200 right
// of the first.
void sPolygon::SetDefaultSize()
{
    changed();
    if (lastIndex(Points) < 4)
        return;
    Points[3] = plus(Points[3], 100);
    const int32_t x = plus(Points[3], 100);
    const int32_t y = plus(Points[4], 100);
    Points.push_back(x);
    Points.push_back(y);
}

void sPolygon::SetPolyPoint(int32_t handle, int32_t x, int32_t y)
{
    changed();
    if (handle < 1 || int64_t(handle) + 1 > lastIndex(Points))
        return;
    Points[handle] = x;
    Points[handle + 1] = y;
}

void sPolygon::GetPointXY(int32_t handle, int32_t& x, int32_t& y) const
{
    const int32_t last = lastIndex(Points);
    x = handle >= 0 && handle <= last ? Points[handle] : -1000000;
    y = handle >= 0 && int64_t(handle) + 1 <= last ? Points[handle + 1] : -1000000;
}

void sPolygon::MouseMove(int32_t, int32_t)
{
    ShapeCursor::request(Qt::SizeAllCursor);
}

QString sPolygon::ShapeType() const
{
    return QStringLiteral("POLY");
}

QString sPolygon::GetShapeTypeForHTML() const
{
    return QStringLiteral("poly");
}

qsizetype sPolygon::pointsForHTMLRoom() const
{
    return CoordinateText::room(qsizetype(Points.size()));
}

template <typename Char> Char* sPolygon::writeCoordinates(Char* out) const
{
    // Index 0 is the placeholder, never written.
    if (pZoom == 1.0)
        return Points.size() < 2 ? out : CoordinateText::write(out, Points.data() + 1, Points.data() + Points.size());
    const size_t paired = std::min(Points.size(), size_t(2 * NumberOfPoints() + 1));
    PointList picture = picturePoints();
    picture.resize(paired);
    return picture.size() < 2 ? out : CoordinateText::write(out, picture.data() + 1, picture.data() + picture.size());
}

char16_t* sPolygon::writePointsForHTML(char16_t* out) const
{
    return writeCoordinates(out);
}

char* sPolygon::writePointsForHTML(char* out) const
{
    return writeCoordinates(out);
}

QString sPolygon::GetPointsForXML() const
{
    return GetPointsForHTML();
}

// The points change shape, so the cached picture is marked stale as after any reshaping.
void sPolygon::SetPointsFromHTML(const QString& coords)
{
    changed();
    const QList<int32_t> numbers = StringFunctions::SplitInt(coords, QStringLiteral(","), 1);
    Points.assign(numbers.begin(), numbers.end());
    if (lastIndex(Points) < 3)
        Points.insert(Points.end(), { 100, 150, 200, 250 });
    PointsAdjusted = true;
}

void sPolygon::SetPoints(const QString& text)
{
    changed();
    SetPointsFromHTML(text);
    scaleFromPicture(PointList(Points));
}

std::shared_ptr<sItem> sPolygon::DetachedCopy() const
{
    // A copy comes back only through undo, by which time the polygon is finished: an open one on top of the
    // list would take the next presses as new points.
    auto copy = detachedCopyOf(*this);
    copy->Closed = true;
    return copy;
}
