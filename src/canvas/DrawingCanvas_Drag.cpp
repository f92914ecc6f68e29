// The pointer between a press and its release, and while no button is held: dragging the selected item
// with auto-scroll past the canvas's edges and snapping to the guides, sizing a shape being drawn, and the
// cursor that shows what a press would do.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasApplication.h"
#include "canvas/CanvasGuide.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "shapes/ShapeCursor.h"
#include "shapes/sItem.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace {

bool isBottomHandle(int32_t handle)
{
    return handle == 3 || handle == 4 || handle == 6;
}

bool isRightHandle(int32_t handle)
{
    return handle == 2 || handle == 4 || handle == 5;
}

int32_t difference(int32_t a, int32_t b)
{
    return Numbers::toInt32(double(a) - double(b));
}

// The scroll that a pointer past one edge asks for: its distance past the far edge, or its (negative)
// position before the near edge while the view is not at the start.
int32_t overshoot(int32_t pointer, int32_t extent, int32_t position)
{
    if (pointer > extent)
        return difference(pointer, extent);
    if (pointer < 0 && position > 0)
        return pointer;
    return 0;
}

}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->buttons() == Qt::NoButton)
        Event_MouseMove(p.x(), p.y());
    else if (mDragAccepted)
        Event_MouseDrag(p.x(), p.y());
}

void DrawingCanvas::enterEvent(QEnterEvent* event)
{
    DblClickCanvas::enterEvent(event);
    Event_MouseEnter();
}

void DrawingCanvas::leaveEvent(QEvent* event)
{
    DblClickCanvas::leaveEvent(event);
    Event_MouseExit();
}

void DrawingCanvas::setCanvasCursor(const QCursor& wanted)
{
    const QCursor current = cursor();
    if (current.shape() == wanted.shape()
        && (wanted.shape() != Qt::BitmapCursor || current.pixmap().cacheKey() == wanted.pixmap().cacheKey()))
        return;
    setCursor(wanted);
}

void DrawingCanvas::takeShapeCursorRequests()
{
    // Shapes only state the cursor they want; it goes to the canvas the pointer is on.
    class CanvasCursor final : public ShapeCursor::Handler {
    public:
        explicit CanvasCursor(DrawingCanvas* canvas)
            : mCanvas(canvas)
        {
        }
        void apply(Qt::CursorShape shape) override
        {
            if (mCanvas)
                mCanvas->setCanvasCursor(QCursor(shape));
        }

    private:
        QPointer<DrawingCanvas> mCanvas;
    };
    Service<ShapeCursor::Handler>::install(std::make_unique<CanvasCursor>(this));
}

void DrawingCanvas::snapToGuide(int32_t& x, int32_t& y) const
{
    const QPoint content = contentPoint(x, y);
    if (const std::shared_ptr<CanvasGuide> guide = CloseToGuide(content.x(), content.y())) {
        if (guide->IsHorizontal())
            y = difference(guide->my, VPos);
        else
            x = difference(guide->mx, HPos);
    }
}

void DrawingCanvas::Event_MouseDrag(int32_t x, int32_t y)
{
    Q_EMIT MouseDrag(x, y);
    if (CurrentTool.isEmpty()) {
        if (SelectedShape)
            dragSelection(x, y);
    } else {
        dragDrawing(x, y);
    }
    DrawIntoBuffer();
}

void DrawingCanvas::dragSelection(int32_t x, int32_t y)
{
    const std::shared_ptr<sItem> item = SelectedShape;
    int32_t dx = difference(x, lastDragX);
    int32_t dy = difference(y, lastDragY);

    if (pBackPick) {
        // Scrolls along one axis while the picture is larger than the canvas there; gives what the step
        // adds to the item's movement: the whole overshoot once the view has scrolled at all, even when the
        // end of the range let it scroll by less, so that the item keeps pace with the content under it.
        const auto scroll = [this](int32_t pointer, int32_t extent, int32_t total, const int32_t& position,
                                void (DrawingCanvas::*setPosition)(int32_t)) {
            if (total <= extent)
                return 0;
            const int32_t over = overshoot(pointer, extent, position);
            const int32_t before = position;
            if (over != 0)
                (this->*setPosition)(Numbers::toInt32(double(position) + over));
            return position != before ? over : 0;
        };
        dx = Numbers::toInt32(double(dx) + scroll(x, width(), GetTotalWidth(), HPos, &DrawingCanvas::SetHPos));
        dy = Numbers::toInt32(double(dy) + scroll(y, height(), GetTotalHeight(), VPos, &DrawingCanvas::SetVpos));
    }
    lastDragX = x;
    lastDragY = y;

    item->DraggingHandle = cDragHandle;
    item->MoveObject(dx, dy);

    // Two passes, the top-left corner first, then the bottom-right one; each applies the first guide close
    // on either axis. Polygons and guides keep their shape (their edge setters do nothing), but the
    // position reported to the rulers still follows the guide.
    int32_t reportedX = x;
    int32_t reportedY = y;
    const int32_t handle = item->DraggingHandle;
    if (const std::shared_ptr<CanvasGuide> guide = CloseToGuide(item->LeftEdge(), item->TopEdge())) {
        if (guide->IsHorizontal()) {
            if (handle > 0)
                item->SetHeight(difference(item->BottomEdge(), guide->my));
            item->SetTop(guide->my);
            reportedY = difference(guide->my, VPos);
        } else {
            if (handle > 0)
                item->SetWidth(difference(item->RightEdge(), guide->mx));
            item->SetLeft(guide->mx);
            reportedX = difference(guide->mx, HPos);
        }
    }
    if (const std::shared_ptr<CanvasGuide> guide = CloseToGuide(item->RightEdge(), item->BottomEdge())) {
        if (guide->IsHorizontal()) {
            if (isBottomHandle(handle))
                item->SetHeight(difference(guide->my, item->TopEdge()));
            else
                item->SetTop(difference(guide->my, difference(item->BottomEdge(), item->TopEdge())));
            reportedY = difference(guide->my, VPos);
        } else {
            if (isRightHandle(handle))
                item->SetWidth(difference(guide->mx, item->LeftEdge()));
            else
                item->SetLeft(difference(guide->mx, difference(item->RightEdge(), item->LeftEdge())));
            reportedX = difference(guide->mx, HPos);
        }
    }
    Q_EMIT ShapeAdjusted(item, cDragHandle != 0, reportedX, reportedY);
}

void DrawingCanvas::dragDrawing(int32_t x, int32_t y)
{
    if (CropShape) {
        // A press inside the crop rectangle made it the selection; once cropped it is gone, and keys must
        // not move it any more.
        const bool cropSelected = SelectedShape == CropShape;
        DoAskCrop();
        if (cropSelected)
            SelectedShape.reset();
        return;
    }
    const std::shared_ptr<sItem> target = SelectedShape ? SelectedShape : (mShapes.empty() ? nullptr : mShapes.back());
    if (!target)
        return;
    snapToGuide(x, y);
    lastDragX = x;
    lastDragY = y;
    target->MouseDrag(x, y);
    Q_EMIT ShapeAdjusted(target, true, x, y);
}

void DrawingCanvas::Event_MouseMove(int32_t x, int32_t y)
{
    if (CurrentTool.isEmpty()) {
        const QPoint content = contentPoint(x, y);
        std::shared_ptr<sItem> item;
        // While the crop rectangle is shown, nothing else answers to the pointer.
        if (CropShape) {
            if (CropShape->InBounds(content.x(), content.y()))
                item = CropShape;
        } else {
            item = InShape(x, y);
        }
        Qt::CursorShape shape = Qt::OpenHandCursor;
        if (!item)
            shape = Qt::ArrowCursor;
        else if (item->InHandle(content.x(), content.y()) > 0)
            shape = Qt::SizeAllCursor;
        else if (const auto* guide = dynamic_cast<const CanvasGuide*>(item.get()))
            shape = guide->IsHorizontal() ? Qt::SizeVerCursor : Qt::SizeHorCursor;
        setCanvasCursor(QCursor(shape));
    } else {
        setCanvasCursor(Service<CanvasApplication>::get().crosshairCursor());
    }

    if (CurrentTool.compare(QLatin1String("POLY"), Qt::CaseInsensitive) == 0) {
        if (!mShapes.empty()) {
            auto* polygon = dynamic_cast<sPolygon*>(mShapes.back().get());
            if (polygon && !polygon->isClosed()) {
                snapToGuide(x, y);
                polygon->MouseDrag(x, y);
            }
        }
        DrawIntoBuffer();
    }
}

void DrawingCanvas::Event_MouseEnter()
{
    takeShapeCursorRequests();
    setCanvasCursor(QCursor(Qt::ArrowCursor));
}

void DrawingCanvas::Event_MouseExit()
{
    setCanvasCursor(QCursor(Qt::ArrowCursor));
}
