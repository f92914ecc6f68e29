// The rectangle family's box: drawing out, handles, moving and resizing, normalising and zoom.
#include "shapes/sCommonRect.h"

#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Seams.h"
#include "shapes/sCircle.h"
#include "shapes/sRectangle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Coordinates are summed in Double (exact for any two Int32) and clamped back, so extreme values read
// from a file saturate instead of overflowing.
int32_t plus(int32_t a, double b)
{
    return Numbers::toInt32(double(a) + b);
}

int32_t magnitude(int32_t v)
{
    return Numbers::toInt32(std::abs(double(v)));
}

QString sizeText(int32_t w, int32_t h)
{
    return QStringLiteral("Width: %1 Height: %2").arg(magnitude(w)).arg(magnitude(h));
}

}

bool sCommonRect::constrained() const
{
    return dynamic_cast<const sCircle*>(this) != nullptr || Seams::input().shiftDown();
}

void sCommonRect::MouseDown(int32_t x, int32_t y, int32_t hpos, int32_t vpos)
{
    changed();
    if (Selected) {
        mLastX = x;
        mLastY = y;
        return;
    }
    left = plus(x, hpos);
    top = plus(y, vpos);
    pHPOS = hpos;
    pVPOS = vpos;
}

// Uses the scroll offsets of the press that started the shape, not the canvas's current ones. Constrained,
// the width is never negative, so a circle always grows right of its anchor.
void sCommonRect::MouseDrag(int32_t x, int32_t y)
{
    changed();
    height = Numbers::toInt32(double(y) - top + pVPOS);
    if (constrained())
        width = magnitude(height);
    else
        width = Numbers::toInt32(double(x) - left + pHPOS);
    showTagAtPointer(sizeText(width, height));
}

void sCommonRect::MoveObject(int32_t dx, int32_t dy)
{
    changed();
    const int64_t x = dx;
    const int64_t y = dy;
    const int32_t h = DraggingHandle;
    int64_t dLeft = 0, dTop = 0, dWidth = 0, dHeight = 0;
    auto set = [&](int64_t l, int64_t t, int64_t w, int64_t hh) {
        dLeft = l;
        dTop = t;
        dWidth = w;
        dHeight = hh;
    };
    // Constrained, width and height change by the same amount and the corner opposite the handle stays:
    // a square stays square, another box keeps the difference of its sides, not its proportions.
    // clang-format off
    if (h != 0 && constrained()) {
        switch (h) {
        case 1: set(y, y, -y, -y); break;
        case 2: set(0, y, -y, -y); break;
        case 3: set(-y, 0, y, y); break;
        case 4: set(0, 0, y, y); break;
        case 5: set(0, 0, x, x); break;
        case 6: set(0, 0, y, y); break;
        case 7: set(y, y, -y, -y); break;
        case 8: set(x, x, -x, -x); break;
        default: break;
        }
    } else {
        switch (h) {
        case 0: set(x, y, 0, 0); break;
        case 1: set(x, y, -x, -y); break;
        case 2: set(0, y, x, -y); break;
        case 3: set(x, 0, -x, y); break;
        case 4: set(0, 0, x, y); break;
        case 5: set(0, 0, x, 0); break;
        case 6: set(0, 0, 0, y); break;
        case 7: set(0, y, 0, -y); break;
        case 8: set(x, 0, -x, 0); break;
        default: break;
        }
    }
    // clang-format on
    left = plus(left, double(dLeft));
    top = plus(top, double(dTop));
    width = plus(width, double(dWidth));
    height = plus(height, double(dHeight));

    QString text = QStringLiteral("Left: %1 Top: %2").arg(left).arg(top);
    if (h != 0)
        text += QLatin1Char('\n') + sizeText(width, height);
    showTagAtPointer(text);
}

void sCommonRect::MouseUp(int32_t, int32_t)
{
    changed();
    ConvertCoords();
}

bool sCommonRect::isClosed() const
{
    return false;
}

void sCommonRect::setClosed(bool) { }

bool sCommonRect::HasStarted() const
{
    return false;
}

void sCommonRect::ConvertCoords()
{
    changed();
    if (width < 0) {
        width = magnitude(width);
        left = plus(left, -double(width));
    }
    if (height < 0) {
        height = magnitude(height);
        top = plus(top, -double(height));
    }
}

// The edge-middle handles are hit-tested around a point four pixels before the midpoint although they are
// drawn centred on it; on a small box the hit boxes overlap and the first in this order wins.
int32_t sCommonRect::InHandle(int32_t x, int32_t y)
{
    const int32_t w = width;
    const int32_t h = height;
    const int32_t mx = w / 2 - 4;
    const int32_t my = h / 2 - 4;
    // Every hit box lies within 8 pixels of the handle centres' span: a point beyond it, as nearly every
    // shape is to a point the canvas searches with, needs no box tested.
    const int64_t px = int64_t(x) - left;
    const int64_t py = int64_t(y) - top;
    if (px <= int64_t(std::min({ 0, mx, w })) - 8 || px >= int64_t(std::max({ 0, mx, w })) + 8
        || py <= int64_t(std::min({ 0, my, h })) - 8 || py >= int64_t(std::max({ 0, my, h })) + 8) {
        DraggingHandle = 0;
        return 0;
    }
    const struct {
        int32_t number, hx, hy;
    } order[] = { { 1, 0, 0 }, { 7, mx, 0 }, { 2, w, 0 }, { 8, 0, my }, { 5, w, my }, { 3, 0, h }, { 6, mx, h },
        { 4, w, h } };
    int32_t found = 0;
    for (const auto& handle : order) {
        if (PtInHandle(x, y, handle.hx, handle.hy)) {
            found = handle.number;
            break;
        }
    }
    DraggingHandle = found;
    return found;
}

bool sCommonRect::PtInHandle(int32_t x, int32_t y, int32_t hx, int32_t hy) const
{
    const int64_t px = int64_t(x) - left;
    const int64_t py = int64_t(y) - top;
    return int64_t(hx) - 8 < px && px < int64_t(hx) + 8 && int64_t(hy) - 8 < py && py < int64_t(hy) + 8;
}

bool sCommonRect::InDrawArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    return drawBox()->meets(x1, y1, x2, y2);
}

// The box tested always extends right of and below the anchor, whatever the signs of the extents.
std::optional<DrawBox> sCommonRect::drawBox() const
{
    return DrawBox { left, top, int64_t(left) + std::llabs(width), int64_t(top) + std::llabs(height) };
}

// The sum of the distances to the two foci is compared with the major axis, taken on the stored values as
// they are, negative extents included.
bool sCommonRect::ellipseContains(int32_t x, int32_t y) const
{
    // Whatever the signs, the inside lies within the box the extents span.
    if (x < std::min(int64_t(left), int64_t(left) + width) || x > std::max(int64_t(left), int64_t(left) + width)
        || y < std::min(int64_t(top), int64_t(top) + height) || y > std::max(int64_t(top), int64_t(top) + height))
        return false;
    const double dx = double(x) - left;
    const double dy = double(y) - top;
    const double w = width;
    const double h = height;
    const double f = std::sqrt(std::abs(w * w - h * h));
    auto distance = [](double a, double b) { return std::sqrt(a * a + b * b); };
    double d1, d2, axis;
    if (width < height) {
        d1 = distance(dx - w / 2, dy - (h / 2 + f / 2));
        d2 = distance(dx - w / 2, dy - (h / 2 - f / 2));
        axis = h;
    } else {
        d1 = distance(dx - (w / 2 + f / 2), dy - h / 2);
        d2 = distance(dx - (w / 2 - f / 2), dy - h / 2);
        axis = w;
    }
    return d1 + d2 < axis;
}

void sCommonRect::SetDefaultSize()
{
    changed();
    height = 100;
    width = 100;
}

void sCommonRect::MoveBy(int32_t dx, int32_t dy)
{
    changed();
    left = plus(left, dx);
    top = plus(top, dy);
}

int32_t sCommonRect::LeftEdge() const
{
    return left;
}

int32_t sCommonRect::TopEdge() const
{
    return top;
}

int32_t sCommonRect::BottomEdge() const
{
    return plus(top, height);
}

int32_t sCommonRect::RightEdge() const
{
    return plus(left, width);
}

void sCommonRect::MouseMove(int32_t, int32_t) { }

// The box is scaled from its picture pixels, which the last scaling remembers, so no round trip moves it.
// A zoom that is not a positive number is refused: it would turn the next rescale into a division by zero.
void sCommonRect::SetZoom(double zoom)
{
    changed();
    if (!(zoom > 0.0) || !std::isfinite(zoom))
        return;
    const PictureBox box = pictureBox();
    pZoom = zoom;
    const std::array<int32_t, 4> picture { box.left, box.top, box.width, box.height };
    left = Numbers::roundToInt32(box.left * pZoom);
    top = Numbers::roundToInt32(box.top * pZoom);
    width = Numbers::roundToInt32(box.width * pZoom);
    height = Numbers::roundToInt32(box.height * pZoom);
    rememberZoomed(picture);
}

void sCommonRect::rememberZoomed(const std::array<int32_t, 4>& picture)
{
    mZoomed.picture = picture;
    mZoomed.stored = { left, top, width, height };
    mZoomed.known = true;
}

void sCommonRect::SetLeft(int32_t value)
{
    changed();
    left = value;
}

void sCommonRect::SetWidth(int32_t value)
{
    changed();
    width = value;
}

void sCommonRect::SetHeight(int32_t value)
{
    changed();
    height = value;
}

void sCommonRect::SetTop(int32_t value)
{
    changed();
    top = value;
}

// Each handle is a white square in a one-pixel black frame, 10 pixels across at every zoom, centred on its
// corner or edge midpoint. The raw extents are used, so the handles follow a box that is inside out.
void sCommonRect::DrawHandles(Graphics& g, int32_t hpos, int32_t vpos)
{
    if (!Selected)
        return;
    const double l = double(left) - hpos;
    const double t = double(top) - vpos;
    const double r = l + width;
    const double b = t + height;
    const double cx = l + width / 2 - 4;
    const double cy = t + height / 2 - 4;
    // Top-left corners of the black squares: the four corners, then the left, right, top and bottom middles.
    const double corners[8][2] = { { l - 5, t - 5 }, { r - 5, t - 5 }, { l - 5, b - 5 }, { r - 5, b - 5 },
        { l - 5, cy - 1 }, { r - 5, cy - 1 }, { cx - 1, t - 5 }, { cx - 1, b - 5 } };
    g.setForeColor(QColor(0, 0, 0));
    for (const auto& c : corners)
        g.FillRect(Numbers::toInt32(c[0]), Numbers::toInt32(c[1]), 10, 10);
    g.setForeColor(QColor(255, 255, 255));
    for (const auto& c : corners)
        g.FillRect(Numbers::toInt32(c[0] + 1), Numbers::toInt32(c[1] + 1), 8, 8);
}

// The picture that stands for a state of the shape on an exported effects page: for a rectangle its size
// filled with the state's colour under a mask grey of opacity x 255 (0 opaque, 1 invisible); ovals and
// circles give the new picture as it was made. A new picture every call.
std::shared_ptr<Picture> sCommonRect::highlight(const QColor& colour, int32_t opacity) const
{
    const auto picture = Picture::NewPicture(magnitude(width), magnitude(height), 32);
    if (!picture || !dynamic_cast<const sRectangle*>(this))
        return picture;
    Graphics& g = picture->Graphics();
    g.setForeColor(colour);
    g.FillRect(0, 0, picture->Width(), picture->Height());
    // Settings other than 0 and 1 would leave the grey range; they are held to it.
    const int grey = int(std::clamp<int64_t>(int64_t(opacity) * 255, 0, 255));
    Graphics& mask = picture->Mask()->Graphics();
    mask.setForeColor(QColor(grey, grey, grey));
    mask.FillRect(0, 0, picture->Width(), picture->Height());
    return picture;
}

std::shared_ptr<Picture> sCommonRect::GetMouseDownHighlight() const
{
    return highlight(outHighlightColorDown, outHighlightTransparentDown);
}

std::shared_ptr<Picture> sCommonRect::GetMouseNormalHighlight() const
{
    return highlight(outHighlightColorNormal, outHighlightTransparentNormal);
}

std::shared_ptr<Picture> sCommonRect::GetMouseOverHighlight() const
{
    return highlight(outHighlightColorOver, outHighlightTransparentOver);
}

std::shared_ptr<sItem> sCommonRect::DetachedCopy() const
{
    return detachedCopyOf(*this);
}
