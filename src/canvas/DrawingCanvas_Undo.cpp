// The canvas as undo provider: the window's undo stack hands back each action the canvas recorded, for Undo
// and for Redo alike; the canvas restores the state and records the opposite action in the same call, so
// that one entry of the stack flips between an edit and its inverse.
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasStrings.h"
#include "framework/Numbers.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "shapes/sItem.h"
#include "shapes/sPolygon.h"
#include "undo/BackGroundPictureChanged.h"
#include "undo/PolygonPointMove.h"
#include "undo/ShapeCreatedAction.h"
#include "undo/ShapeMoveAction.h"
#include "undo/ShapePropertiesUpdated.h"
#include "undo/ShapeRemovedAction.h"
#include "undo/ShapeRenamed.h"
#include "undo/UndoableAction.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace {

// A content coordinate taken at another zoom, brought to the present one the way a shape rescales its own
// geometry (to picture pixels, rounded, then to the zoom), so an undo puts back the same picture pixels.
int32_t atZoom(int32_t value, double recordedZoom, double zoom)
{
    if (recordedZoom == zoom || !(recordedZoom > 0.0) || !std::isfinite(recordedZoom))
        return value;
    return Numbers::roundToInt32(Numbers::roundToInt32(value / recordedZoom) * zoom);
}

}

void DrawingCanvas::Undo(const std::shared_ptr<UndoableAction>& action)
{
    // Held here: the opposite action recorded below takes this one's place on the stack.
    const std::shared_ptr<UndoableAction> undone = action;
    UndoableAction* const a = undone.get();
    mLastRecorded.reset();
    const QScopedValueRollback<bool> performing(mPerformingUndo, true);
    if (auto* move = dynamic_cast<ShapeMoveAction*>(a)) {
        undoMove(*move);
    } else if (auto* created = dynamic_cast<ShapeCreatedAction*>(a)) {
        // Looked up first: RemoveShape takes null for the selected shape.
        if (const std::shared_ptr<sItem> live = GetShape(created->Shape.get())) {
            RemoveShape(live);
            // The entry still stands for the creation: Redo reads "Redo Create HotSpot", not the removal's name.
            if (const std::shared_ptr<UndoableAction> removal = mLastRecorded.lock())
                removal->menuText = created->menuText;
        }
    } else if (auto* removed = dynamic_cast<ShapeRemovedAction*>(a)) {
        undoRemoval(*removed);
    } else if (auto* point = dynamic_cast<PolygonPointMove*>(a)) {
        undoPointMove(*point);
    } else if (auto* renamed = dynamic_cast<::ShapeRenamed*>(a)) {
        if (const std::shared_ptr<sItem> live = GetShapeById(renamed->ShapeIndex))
            RenameShape(live, renamed->OldName);
    } else if (auto* updated = dynamic_cast<ShapePropertiesUpdated*>(a)) {
        const std::shared_ptr<sItem> live = GetShapeById(updated->OriginalShapeIndex);
        if (live && updated->OldShape) {
            UpdateShape(updated->OldShape, live, false);
            SelectShape(GetShapeIndex(live.get()));
        }
    } else if (auto* background = dynamic_cast<BackGroundPictureChanged*>(a)) {
        SetBackDrop(background->OldPicture);
    } else {
        // Only the kinds above are ever recorded by the canvas; anything else is a programming fault and goes
        // to the unhandled-exception report instead of leaving the history silently wrong.
        throw TypeMismatchException(QStringLiteral("The canvas cannot take back an action of kind ")
            + (a ? a->ClassName() : QStringLiteral("nil")) + QLatin1Char('.'));
    }
    DrawIntoBuffer();
}

void DrawingCanvas::undoMove(const ShapeMoveAction& move)
{
    const std::shared_ptr<sItem> shape = move.Shape ? GetShape(move.Shape.get()) : nullptr;
    if (!shape) {
        Seams::dialogs().beep();
        return;
    }
    FireModifiedEvent(moveStartingNow(shape), CanvasStrings::kMove());
    int32_t x = atZoom(move.x, move.zoom, pZoom);
    int32_t y = atZoom(move.y, move.zoom, pZoom);
    if (move.zoom != pZoom && !move.points.isEmpty()) {
        // The picture pixels themselves, scaled as a zoom change scales them.
        shape->SetPoints(move.points);
        shape->SetZoom(pZoom);
        x = shape->LeftEdge();
        y = shape->TopEdge();
    } else if (dynamic_cast<sPolygon*>(shape.get())) {
        // A polygon gets its place back and keeps the outline it has now.
        shape->MoveBy(Numbers::toInt32(double(x) - shape->LeftEdge()), Numbers::toInt32(double(y) - shape->TopEdge()));
    } else {
        shape->SetLeft(x);
        shape->SetTop(y);
        shape->SetWidth(atZoom(move.width, move.zoom, pZoom));
        shape->SetHeight(atZoom(move.height, move.zoom, pZoom));
    }
    SelectShape(GetShapeIndex(shape.get()));
    Q_EMIT ShapeAdjusted(shape, false, x, y);
}

void DrawingCanvas::undoRemoval(const ShapeRemovedAction& removed)
{
    const std::shared_ptr<sItem> shape = removed.Shape;
    if (!shape)
        return;
    // Named as the entry was, so that Undo and Redo name the same edit ("Redo Remove HotSpot", and after a
    // creation was undone and redone "Undo Create HotSpot" again), never a bare "Redo ".
    FireModifiedEvent(std::make_shared<ShapeCreatedAction>(this, shape), removed.menuText);
    // The stored copy itself returns, so the actions recorded for the shape before its removal find it by its
    // id; it left at the zoom of that time. It takes its old place in the drawing order (the end of a list
    // that has since become shorter): the first area listed wins where areas overlap, so any other place
    // would change the page while the history says the document is back as it was.
    if (shape->pZoom != pZoom)
        shape->SetZoom(pZoom);
    const auto count = int32_t(mShapes.size());
    insertShape(removed.place < 0 ? count : std::min(removed.place, count), shape);
    Q_EMIT ShapeAdded(shape);
    SelectShape(GetShapeIndex(shape.get()));
}

void DrawingCanvas::undoPointMove(const PolygonPointMove& point)
{
    // Like a move whose shape is gone: a beep, and nothing changes.
    const std::shared_ptr<sItem> shape = point.Shape ? GetShape(point.Shape.get()) : nullptr;
    if (!shape) {
        Seams::dialogs().beep();
        return;
    }
    FireModifiedEvent(pointMoveStartingNow(shape, point.MyPoint), CanvasStrings::kAdjustPoint());
    int32_t toX = 0;
    int32_t toY = 0;
    if (point.zoom != pZoom && !point.points.isEmpty()) {
        // The picture pixels themselves: only this point has moved since they were taken.
        shape->SetPoints(point.points);
        shape->SetZoom(pZoom);
        shape->GetPointXY(point.MyPoint, toX, toY);
    } else {
        toX = atZoom(point.x, point.zoom, pZoom);
        toY = atZoom(point.y, point.zoom, pZoom);
        shape->SetPolyPoint(point.MyPoint, toX, toY);
    }
    SelectShape(GetShapeIndex(shape.get()));
    Q_EMIT ShapeAdjusted(shape, false, toX, toY);
}
