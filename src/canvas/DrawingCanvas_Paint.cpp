// How the canvas shows a map: the paint (white, the background picture scaled from the scroll position, the
// visible shapes back to front, the guides, the crop rectangle), the zoom, the scroll position kept in step
// with the window's scroll bars, and the drawing preferences handed to every shape.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasGuide.h"
#include "core/Settings.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "shapes/sCircle.h"
#include "shapes/sItem.h"
#include "shapes/sOval.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// The drawing preferences, read in one place.
struct DrawingPreferences {
    QColor shapeColor;
    QColor selectedShapeColor;
    int32_t transparencyPercent;
};

DrawingPreferences readDrawingPreferences()
{
    DrawingPreferences prefs;
    prefs.shapeColor = Settings::Shape_Color.value();
    prefs.selectedShapeColor = Settings::Selected_Shape_Color.value();
    // The preferences file is outside input: a percentage beyond 0 .. 100 would hand the shapes an
    // opacity they cannot draw.
    prefs.transparencyPercent = std::clamp(Settings::Shape_Transparency.value(), 0, 100);
    return prefs;
}

uint64_t keyWord(int32_t value)
{
    return uint64_t(uint32_t(value));
}

// A shape in view and the view rows its drawing may touch.
struct VisibleShape {
    const std::shared_ptr<sItem>* shape;
    int64_t first, last;
};

// The content rows a shape's drawing may touch, handles and pen included, for the kinds whose drawing is
// known; none for any other (a subclass may draw anywhere).
std::optional<std::pair<int64_t, int64_t>> drawnRows(const sItem& shape)
{
    // Handles reach 5 pixels beyond the box; one more for rounding.
    constexpr int64_t kHandleReach = 6;
    const std::type_info& type = typeid(shape);
    if (type == typeid(sRectangle) || type == typeid(sOval) || type == typeid(sCircle)) {
        const auto& box = static_cast<const sCommonRect&>(shape);
        const int64_t a = box.top, b = int64_t(box.top) + box.height;
        return std::pair { std::min(a, b) - kHandleReach, std::max(a, b) + kHandleReach };
    }
    if (type == typeid(sPolygon)) {
        // The pen hangs below the outline; a box at least 10 high.
        const int64_t top = shape.TopEdge();
        const int64_t bottom = std::max<int64_t>(shape.BottomEdge(), top + 10);
        return std::pair { top - kHandleReach, bottom + std::abs(int64_t(shape.thickness)) + kHandleReach };
    }
    return std::nullopt;
}

// Rows of a band: about a quarter of a megabyte of the view, which stays in the processor's cache.
int32_t bandRows(int32_t width)
{
    constexpr int64_t kBandBytes = int64_t(1) << 18;
    return int32_t(std::clamp<int64_t>(kBandBytes / (4 * std::max(width, 1)), 16, 4096));
}

}

void DrawingCanvas::DrawIntoBuffer()
{
    update();
}

void DrawingCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    findShapesInView();
    const std::optional<CanvasViewCache::Device> device
        = mViewCaching ? CanvasViewCache::deviceOf(painter) : std::nullopt;
    if (!device) {
        paintContent(painter, std::nullopt, event->rect());
        mViewCache.painted(false, false);
        return;
    }
    // A view painted twice alike is composed apart the second time and copied from then on, as long as it
    // stays alike; a view that changes at every paint (scrolling, dragging) is painted directly.
    if (viewRepeatsLast(*device)) {
        if (mViewCache.holdsLast()) {
            mViewCache.countCopy();
            copyView(painter);
            return;
        }
        if (QImage* image = mViewCache.canvas(*device, size())) {
            bool repeatable = false;
            {
                // The composing painter starts as the paint event's does.
                QPainter composer(image);
                composer.setPen(painter.pen());
                composer.setBrush(painter.brush());
                composer.setBrushOrigin(painter.brushOrigin());
                composer.setFont(painter.font());
                composer.setBackground(painter.background());
                composer.setBackgroundMode(painter.backgroundMode());
                composer.setLayoutDirection(painter.layoutDirection());
                composer.setRenderHints(painter.renderHints());
                repeatable = paintContent(composer, device);
            }
            mViewCache.painted(repeatable, true);
            copyView(painter);
            return;
        }
    }
    // Drawn where the event asks only: after a scroll, the strips the moved view left uncovered.
    mViewCache.painted(paintContent(painter, device, event->rect()), false);
}

void DrawingCanvas::copyView(QPainter& painter) const
{
    // Every pixel of the view is opaque: a plain copy.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), mViewCache.image());
}

bool DrawingCanvas::paintContent(
    QPainter& painter, const std::optional<CanvasViewCache::Device>& device, const QRect& area)
{
    const int32_t w = width();
    const int32_t h = height();
    const int32_t sourceWidth = Numbers::roundToInt32(w / pZoom);
    const int32_t sourceHeight = Numbers::roundToInt32(h / pZoom);
    std::vector<VisibleShape> visible;
    // A scaled background is scaled anew for every band it is drawn in.
    bool banded = !pBackPick || (sourceWidth == w && sourceHeight == h);
    visible.reserve(mInView.size());
    for (const uint32_t index : mInView) {
        const std::shared_ptr<sItem>& shape = mShapes[index];
        const std::optional<std::pair<int64_t, int64_t>> rows = drawnRows(*shape);
        banded = banded && rows.has_value();
        visible.push_back({ &shape, rows ? rows->first - VPos : 0, rows ? rows->second - VPos : 0 });
    }
    // Band by band, so that the white, the background and the shapes over it are laid while the band's pixels
    // are still at hand: a view drawn layer by layer goes through memory once for every layer. Each band
    // draws what the whole view would, cut to the band; a kind whose rows are not known makes one band.
    const int32_t band = banded ? bandRows(w) : std::max(h, 1);
    // Each band's shapes, in drawing order.
    std::vector<std::vector<uint32_t>> inBand(size_t((h + band - 1) / band));
    for (uint32_t k = 0; k < visible.size(); ++k) {
        const int64_t first = banded ? std::max<int64_t>(visible[k].first, 0) / band : 0;
        const int64_t last = banded ? std::min<int64_t>(visible[k].last, h - 1) / band : int64_t(inBand.size()) - 1;
        for (int64_t b = first; b <= last; ++b)
            inBand[size_t(b)].push_back(k);
    }
    for (int32_t top = 0; top < h; top += band) {
        const int32_t end = int32_t(std::min<int64_t>(int64_t(top) + band, h));
        if (area.isValid() && (end <= area.top() || top > area.bottom()))
            continue;
        const bool cut = top > 0 || end < h;
        if (cut) {
            painter.save();
            painter.setClipRect(QRect(0, top, w, end - top), Qt::IntersectClip);
        }
        Graphics g(painter, w, h);
        g.setForeColor(QColor(255, 255, 255));
        g.FillRect(0, top, w, end - top);
        if (pBackPick) {
            g.DrawPicture(pBackPick, 0, 0, w, h, Numbers::roundToInt32(HPos / pZoom),
                Numbers::roundToInt32(VPos / pZoom), sourceWidth, sourceHeight);
        } else {
            paintNoImageMessage(g);
        }
        for (const uint32_t k : inBand[size_t(top / band)])
            (*visible[k].shape)->DrawInto(g, HPos, VPos, false);
        if (cut)
            painter.restore();
    }
    // Whether a repeat would draw alike is asked before the guides draw: a moved guide shows its label once.
    CanvasViewCache::Key* key = device ? &beginViewKey(*device) : nullptr;
    bool repeatable = key != nullptr && guidesRepeat();
    for (const VisibleShape& shape : visible)
        mCacheBudget.noteDrawn(*shape.shape);
    mCacheBudget.keepToLimit();

    // Guides and the crop rectangle lie over everything, drawn once.
    Graphics g(painter, w, h);
    if (!HideGuides) {
        for (const std::shared_ptr<CanvasGuide>& guide : mGuides)
            guide->DrawInto(g, HPos, VPos, false);
    }
    if (CropShape)
        CropShape->DrawInto(g, HPos, VPos, false);
    return repeatable;
}

CanvasViewCache::Key& DrawingCanvas::beginViewKey(const CanvasViewCache::Device& device)
{
    CanvasViewCache::Key& key = mViewCache.newKey();
    key.insert(key.end(),
        { uint64_t(device.format), std::bit_cast<uint64_t>(device.pixelRatio), keyWord(width()), keyWord(height()),
            keyWord(HPos), keyWord(VPos), std::bit_cast<uint64_t>(pZoom), uint64_t(HideGuides), mRevision,
            uint64_t(reinterpret_cast<uintptr_t>(CropShape.get())) });
    // The background is the view's and not the map's: its identity and content, its mask's too.
    if (const Picture* picture = pBackPick.get()) {
        const Picture* mask = picture->existingMask();
        key.insert(key.end(),
            { picture->serial(), picture->version(), uint64_t(picture->whiteIsTransparent()), mask ? mask->serial() : 0,
                mask ? mask->version() : 0 });
    } else {
        key.push_back(0);
        mViewCache.newText() = kNoImageMessage() + QChar(0) + QGuiApplication::font().key();
    }
    return key;
}

bool DrawingCanvas::guidesRepeat() const
{
    if (HideGuides)
        return true;
    // A moved guide shows its position once.
    return std::none_of(mGuides.begin(), mGuides.end(), [](const auto& guide) { return guide->IsMoving; });
}

bool DrawingCanvas::viewRepeatsLast(const CanvasViewCache::Device& device)
{
    beginViewKey(device);
    return guidesRepeat() && mViewCache.repeatsLast();
}

void DrawingCanvas::findShapesInView()
{
    const int32_t right = Numbers::toInt32(double(HPos) + width());
    const int32_t bottom = Numbers::toInt32(double(VPos) + height());
    mInView.clear();
    const size_t count = mShapes.size();
    // Whatever went past the list's own edits: every box is made again.
    if (mViewBoxes.size() != count)
        mViewBoxes.assign(count, ViewBox());
    const int64_t x1 = HPos, y1 = VPos, x2 = right, y2 = bottom;
    for (size_t i = 0; i < count; ++i) {
        ViewBox& box = mViewBoxes[i];
        if (box.state == ViewBox::kStale)
            box = viewBoxOf(*mShapes[i]);
        const bool meets = box.state == ViewBox::kKnown ? box.box.meets(x1, y1, x2, y2)
                                                        : mShapes[i]->InDrawArea(HPos, VPos, right, bottom);
        if (meets)
            mInView.push_back(uint32_t(i));
    }
}

DrawingCanvas::ViewBox DrawingCanvas::viewBoxOf(const sItem& shape)
{
    // Exact kinds only: a subclass may override InDrawArea and test otherwise.
    const std::type_info& type = typeid(shape);
    const bool known
        = type == typeid(sRectangle) || type == typeid(sOval) || type == typeid(sCircle) || type == typeid(sPolygon);
    const std::optional<DrawBox> box = known ? shape.drawBox() : std::nullopt;
    return box ? ViewBox { *box, ViewBox::kKnown } : ViewBox { {}, ViewBox::kAskShape };
}

void DrawingCanvas::boxMoved(size_t from, size_t to)
{
    if (std::max(from, to) >= mViewBoxes.size())
        return;
    if (from < to)
        std::rotate(mViewBoxes.begin() + ptrdiff_t(from), mViewBoxes.begin() + ptrdiff_t(from) + 1,
            mViewBoxes.begin() + ptrdiff_t(to) + 1);
    else if (to < from)
        std::rotate(mViewBoxes.begin() + ptrdiff_t(to), mViewBoxes.begin() + ptrdiff_t(from),
            mViewBoxes.begin() + ptrdiff_t(from) + 1);
}

void DrawingCanvas::setViewCaching(bool on)
{
    mViewCaching = on;
    if (!on)
        mViewCache.drop();
    DrawIntoBuffer();
}

void DrawingCanvas::paintNoImageMessage(Graphics& g)
{
    const QString message = kNoImageMessage();
    g.setTextFont(QStringLiteral("System"));
    g.setTextSize(20);
    g.setForeColor(QColor(125, 125, 125));
    const int32_t textHeight = g.StringHeight(message, 1000);
    const double textWidth = g.StringWidth(message);
    // The differences are cut to whole numbers before the halving; y is the baseline.
    const int32_t x = Numbers::toInt32(width() - textWidth) / 2;
    const int32_t y = (height() - textHeight) / 2;
    g.DrawString(message, x, y);
}

void DrawingCanvas::RefreshShape(const std::shared_ptr<sItem>& shape)
{
    if (!shape)
        return;
    shape->SetDirty();
    DrawIntoBuffer();
}

void DrawingCanvas::ScrollMe(int32_t x, int32_t y)
{
    const int64_t dx = int64_t(x) - HPos;
    const int64_t dy = int64_t(y) - VPos;
    HPos = x;
    VPos = y;
    // The screen moves what stays in view and only the uncovered strips are painted: a scroll costs what
    // it uncovers, not the whole view. Any repaint already pending moves along.
    if (viewMovesWhole(dx, dy))
        scroll(int(-dx), int(-dy), rect());
    else
        DrawIntoBuffer();
}

bool DrawingCanvas::viewMovesWhole(int64_t dx, int64_t dy) const
{
    if (!isVisible() || (dx == 0 && dy == 0) || std::abs(dx) >= width() || std::abs(dy) >= height())
        return false;
    // A scaled background starts at a whole picture pixel, so at another zoom it does not move with the
    // shapes; the message without a background stays in the middle of the view.
    if (!pBackPick || pZoom != 1.0)
        return false;
    // A moving guide's label is placed in the view.
    return guidesRepeat();
}

void DrawingCanvas::SetHPos(int32_t value)
{
    const int32_t largest = std::max(0, GetTotalWidth() - width());
    HPos = std::clamp(value, 0, largest);
    // The window's scroll bars repaint through ScrollMe when their value changes; a repaint asked for here
    // as well keeps the view right when the bars already stood there.
    DrawIntoBuffer();
    Q_EMIT SetBarsToPos();
}

void DrawingCanvas::SetVpos(int32_t value)
{
    const int32_t largest = std::max(0, GetTotalHeight() - height());
    VPos = std::clamp(value, 0, largest);
    DrawIntoBuffer();
    Q_EMIT SetBarsToPos();
}

int32_t DrawingCanvas::GetTotalWidth() const
{
    return pBackPick ? Numbers::toInt32(pBackPick->Width() * pZoom) : width();
}

int32_t DrawingCanvas::GetTotalHeight() const
{
    return pBackPick ? Numbers::toInt32(pBackPick->Height() * pZoom) : height();
}

void DrawingCanvas::SetBars()
{
    if (pBackPick)
        Q_EMIT AdjustBars(pBackPick->Width(), pBackPick->Height());
    else
        Q_EMIT AdjustBars(1, 1);
}

void DrawingCanvas::ScrollToShape(int32_t index)
{
    const std::shared_ptr<sItem> shape = GetShape(index);
    if (!shape)
        return;
    // 64 bits: the view's far edge may lie beyond the Int32 range after an unchecked ScrollMe.
    if (shape->RightEdge() < HPos || int64_t(HPos) + width() < shape->LeftEdge())
        SetHPos(shape->LeftEdge());
    if (shape->BottomEdge() < VPos || int64_t(VPos) + height() < shape->TopEdge())
        SetVpos(shape->TopEdge());
}

void DrawingCanvas::Zoom(double factor)
{
    // Every shape divides by the zoom it had when the zoom next changes; zero or NaN would wreck them all.
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    pZoom = factor;
    for (const std::shared_ptr<sItem>& shape : mShapes)
        shape->SetZoom(factor);
    for (const std::shared_ptr<CanvasGuide>& guide : mGuides)
        guide->SetZoom(factor);
    // The crop rectangle stays over the same picture pixels, so that the crop cuts what it shows.
    if (CropShape)
        CropShape->SetZoom(factor);
    DrawIntoBuffer();
    SetBars();
}

void DrawingCanvas::UpdatePreferences()
{
    thickness = 2;
    const DrawingPreferences prefs = readDrawingPreferences();
    foreColor = prefs.shapeColor;
    SelectionColor = prefs.selectedShapeColor;
    SetTransparency(prefs.transparencyPercent);
    for (const std::shared_ptr<sItem>& shape : mShapes) {
        shape->SetProperties(Fill, foreColor, thickness, pTransparency, BorderColor, SelectionColor);
        shape->SetDirty();
    }
    DrawIntoBuffer();
}
