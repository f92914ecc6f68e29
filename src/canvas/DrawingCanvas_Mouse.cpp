// The canvas's presses, releases and double clicks: building polygons point by point, creating shapes
// with the drawing tools, selecting shapes, guides and the crop rectangle, and recording the move, resize
// or point drag that happened between a press and its release.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasGuide.h"
#include "canvas/CanvasStrings.h"
#include "framework/Seams.h"
#include "shapes/sItem.h"
#include "shapes/sPolygon.h"
#include "shapes/sRectangle.h"
#include "undo/PolygonPointMove.h"
#include "undo/ShapeCreatedAction.h"
#include "undo/ShapeMoveAction.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace {

bool isPolygonTool(const QString& code)
{
    return code.compare(QLatin1String("POLY"), Qt::CaseInsensitive) == 0;
}

sPolygon* unfinishedPolygon(const std::shared_ptr<sItem>& shape)
{
    auto* polygon = dynamic_cast<sPolygon*>(shape.get());
    return polygon && !polygon->isClosed() ? polygon : nullptr;
}

}

QPoint DrawingCanvas::contentPoint(int32_t x, int32_t y) const
{
    const int64_t cx = int64_t(x) + HPos;
    const int64_t cy = int64_t(y) + VPos;
    return QPoint(
        int32_t(std::clamp<int64_t>(cx, INT32_MIN, INT32_MAX)), int32_t(std::clamp<int64_t>(cy, INT32_MIN, INT32_MAX)));
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event)
{
    // Only the secondary button: a Control(Meta)-click brings no context menu on this platform, and as a
    // contextual press it would neither drag nor show anything.
    mContextualPress = event->button() == Qt::RightButton;
    DblClickCanvas::mousePressEvent(event);
}

bool DrawingCanvas::MouseDown(int32_t x, int32_t y)
{
    mDragAccepted = false;
    // A press on a map without a picture only asks for one.
    if (!pBackPick) {
        SelectBackPicture();
        mDragAccepted = true;
        return true;
    }
    setFocus(Qt::MouseFocusReason);
    takeShapeCursorRequests();
    lastDragX = x;
    lastDragY = y;
    cDragHandle = 0;
    // The pending actions belong to the press that prepares them; one left by a contextual press (which has
    // no release) must not be recorded against whatever the next release finds selected.
    LastMoveAction.reset();
    LastPolygonPointMove.reset();
    const QPoint content = contentPoint(x, y);

    if (isPolygonTool(CurrentTool) && !mShapes.empty() && !mShapes.back()->isClosed() && mShapes.back()->HasStarted()) {
        // The polygon being built takes the press as its next vertex (it ignores it once selected).
        mShapes.back()->MouseDown(x, y, HPos, VPos);
    } else {
        std::shared_ptr<sItem> made;
        if (CropShape) {
            if (CropShape->InBounds(content.x(), content.y())) {
                SelectedShape = CropShape;
            } else {
                DoAskCrop();
                SelectedShape.reset();
            }
        } else {
            mCreatingByMouse = true;
            made = CreateNewShape(CurrentTool, x, y, false, false);
            mCreatingByMouse = false;
            if (!made)
                SelectedShape = InShape(x, y);
        }

        if (!made && SelectedShape) {
            const std::shared_ptr<sItem> target = SelectedShape;
            if (CurrentTool.isEmpty() && cursor().shape() == Qt::OpenHandCursor)
                setCanvasCursor(QCursor(Qt::ClosedHandCursor));
            target->SetSelected(true);
            target->MouseDown(x, y, 0, 0);
            if (target->Operator_Compare(LastSelection.get()) != 0)
                SelectShape(GetShapeIndex(target.get()));
            cDragHandle = target->InHandle(content.x(), content.y());
            LastSelection = target;
            DrawIntoBuffer();
            if (cDragHandle != 0 && dynamic_cast<sPolygon*>(target.get())) {
                // The point's own place, not the pointer's: undo puts the vertex back where it was.
                LastPolygonPointMove = pointMoveStartingNow(target, cDragHandle);
            } else {
                LastMoveAction = moveStartingNow(target);
            }
        } else if (!made) {
            if (LastSelection)
                LastSelection->SetDirty();
            LastSelection.reset();
            Q_EMIT SelectionChanged(nullptr, -1);
            DrawIntoBuffer();
        }
    }
    mDragAccepted = !mContextualPress;
    return mDragAccepted;
}

void DrawingCanvas::MouseUp(int32_t x, int32_t y)
{
    mDragAccepted = false;
    if (CurrentTool.isEmpty() && cursor().shape() == Qt::ClosedHandCursor)
        setCanvasCursor(QCursor(Qt::OpenHandCursor));

    if (SelectedShape) {
        const std::shared_ptr<sItem> item = SelectedShape;
        item->MouseUp(x, y);
        const int32_t left = item->LeftEdge();
        const int32_t top = item->TopEdge();
        if (!dynamic_cast<sPolygon*>(item.get())) {
            const auto now = LastMoveAction ? moveStartingNow(item) : nullptr;
            if (now
                && (LastMoveAction->x != now->x || LastMoveAction->y != now->y || LastMoveAction->width != now->width
                    || LastMoveAction->height != now->height))
                FireModifiedEvent(LastMoveAction, CanvasStrings::kMove());
        } else if (item->DraggingHandle == 0) {
            // A polygon's size cannot change by a move; its bounds would only restate the position.
            if (LastMoveAction && (LastMoveAction->x != left || LastMoveAction->y != top))
                FireModifiedEvent(LastMoveAction, CanvasStrings::kMove());
        } else if (LastPolygonPointMove) {
            FireModifiedEvent(LastPolygonPointMove, CanvasStrings::kAdjustPoint());
        }
        LastMoveAction.reset();
        LastPolygonPointMove.reset();
    } else if (!mShapes.empty()) {
        mShapes.back()->MouseUp(x, y);
    }

    if (sPolygon* polygon = unfinishedPolygon(SelectedShape)) {
        // Until the polygon has a first edge, the release point joins it as a vertex, so that a press, a
        // drag and a release draw that edge.
        if (polygon->NumberOfPoints() < 3)
            polygon->MouseDown(x, y, HPos, VPos);
    } else {
        Q_EMIT ShapeComplete();
        Q_EMIT SelectionChanged(SelectedShape, GetShapeIndex(SelectedShape.get()));
    }
    Seams::helpTags().hideTag();
}

void DrawingCanvas::DoubleClick(int32_t, int32_t)
{
    if (!mShapes.empty()) {
        if (sPolygon* polygon = unfinishedPolygon(mShapes.back())) {
            polygon->setClosed(true);
            if (polygon->NumberOfPoints() < 3) {
                discardDegeneratePolygon();
            } else if (std::shared_ptr<UndoableAction> pending = std::move(mPendingPolygonCreation)) {
                FireModifiedEvent(pending, pending->menuText);
            }
        }
    }
    DrawIntoBuffer();
}

void DrawingCanvas::discardDegeneratePolygon()
{
    // Closing drops repeated points, so a polygon clicked on one or two places is left with no area: it
    // would stay in the map as an invisible shape that nothing can select.
    const std::shared_ptr<sItem> polygon = mShapes.back();
    if (polygon->Operator_Compare(LastSelection.get()) == 0)
        LastSelection.reset();
    const auto pending = std::dynamic_pointer_cast<ShapeCreatedAction>(std::exchange(mPendingPolygonCreation, nullptr));
    const QScopedValueRollback<bool> unrecorded(noUndo, noUndo || (pending && pending->Shape == polygon));
    RemoveShape(polygon);
}
