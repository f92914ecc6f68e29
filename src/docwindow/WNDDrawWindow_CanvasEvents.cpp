// The window's side of the canvas's events: the undo stack, the modified flag, the shape list (row i is
// canvas shape i), the inspector, the tool buttons, the ruler marks and the zoom label follow the canvas.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/CNVZoomButton.h"
#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "controls/listbox/MegaListbox.h"
#include "controls/rulers/RulerCanvas.h"
#include "core/Settings.h"
#include "docwindow/BBSelectTool.h"
#include "docwindow/ListShapes.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "shapes/sItem.h"
#include "undo/UndoStack.h"
#include "undo/UndoableAction.h"

#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The inspector, while it is open; nullptr otherwise.
FloatingWindows* openInspector()
{
    FloatingWindows& floating = Service<FloatingWindows>::get();
    return floating.InspectorOpen() ? &floating : nullptr;
}

// Moves a bar by the delta; the bar keeps its value within its range.
void scrollBy(QScrollBar* bar, int32_t delta)
{
    const int64_t value = int64_t(bar->value()) + delta;
    bar->setValue(int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

}

void WNDDrawWindow::DrawingCanvas1_Modified(const std::shared_ptr<UndoableAction>& action)
{
    // An empty name keeps the menu text the canvas gave the action.
    if (UndoStack* stack = uMgr())
        stack->Record(action, QString());
    setModified(true);
}

void WNDDrawWindow::DrawingCanvas1_ShapeAdded(const std::shared_ptr<sItem>& shape)
{
    if (mOpening) {
        // Reading a file: one selection when the rows are all there, instead of one per row.
        LSTShapes->AppendShape(shape);
        return;
    }
    // The shape's row stands where the shape stands in the drawing order: the end for a new shape, elsewhere
    // for an undone removal or a drawing-order move. Put there at once: a row appended, selected and then
    // moved costs the list a pass over every row.
    const std::vector<std::shared_ptr<sItem>>& shapes = DrawingCanvas1->shapes();
    const int index = !shapes.empty() && shapes.back() == shape ? int(shapes.size()) - 1
                                                                : DrawingCanvas1->GetShapeIndex(shape.get());
    if (shape && index >= 0 && index < LSTShapes->ListCount()) {
        LSTShapes->InsertShape(index, shape);
        // A moved shape's row is not a new selection: the list shows the canvas's.
        LSTShapes->selectQuietly(DrawingCanvas1->GetShapeIndex(DrawingCanvas1->GetSelectedShape().get()));
    } else {
        LSTShapes->AddShape(shape);
    }
    setModified(true);
}

void WNDDrawWindow::DrawingCanvas1_Cleared()
{
    LSTShapes->DeleteAllRows();
    setModified(true);
}

void WNDDrawWindow::DrawingCanvas1_SelectionChanged(const std::shared_ptr<sItem>& shape, int32_t index)
{
    if (mOpening) {
        mOpeningInspects = true;
        mOpeningShape = shape;
        return;
    }
    LSTShapes->selectQuietly(index);
    if (FloatingWindows* inspector = openInspector())
        inspector->LoadShape(shape);
}

void WNDDrawWindow::DrawingCanvas1_ShapeUpdated(const std::shared_ptr<sItem>& shape, int32_t index)
{
    LSTShapes->setCell(index, 0, shape->Name);
    setModified(true);
    if (mOpening) {
        mOpeningInspects = true;
        mOpeningShape = shape;
        return;
    }
    if (FloatingWindows* inspector = openInspector())
        inspector->LoadShape(shape);
}

void WNDDrawWindow::beginOpening()
{
    mOpening = true;
    mOpeningInspects = false;
    mOpeningShape.reset();
}

void WNDDrawWindow::endOpening()
{
    if (!mOpening)
        return;
    mOpening = false;
    // The list shows the canvas's selection, selected without a Change: a file read leaves no shape
    // selected, and a row that looked selected then would stand for nothing the canvas acts on. The
    // inspector goes on the last shape reported.
    LSTShapes->selectQuietly(DrawingCanvas1->GetShapeIndex(DrawingCanvas1->GetSelectedShape().get()));
    const std::shared_ptr<sItem> shape = std::exchange(mOpeningShape, nullptr);
    if (mOpeningInspects) {
        if (FloatingWindows* inspector = openInspector())
            inspector->LoadShape(shape);
    }
}

void WNDDrawWindow::DrawingCanvas1_ShapeRenamed(const std::shared_ptr<sItem>& shape, int32_t index)
{
    DrawingCanvas1_ShapeUpdated(shape, index);
}

void WNDDrawWindow::DrawingCanvas1_ShapeRemoved(int32_t index)
{
    LSTShapes->RemoveSingleRow(index);
    setModified(true);
    if (LSTShapes->ListCount() == 0) {
        if (FloatingWindows* inspector = openInspector())
            inspector->LoadShape(nullptr);
    }
}

void WNDDrawWindow::DrawingCanvas1_ShapeComplete()
{
    // Option held while finishing keeps the drawing tool for the next shape.
    if (Settings::Switch_Selection.value() && !Seams::input().optionDown())
        BBTool[0]->Push();
}

void WNDDrawWindow::DrawingCanvas1_ShapeAdjusted(
    const std::shared_ptr<sItem>& shape, bool atMouse, int32_t x, int32_t y)
{
    if (shape && x > -1 && y > -1) {
        const QRect canvas = DrawingCanvas1->geometry();
        if (atMouse) {
            topRuler->MousePosition(x + canvas.left() - topRuler->x(), 0);
            leftRuler->MousePosition(0, y + canvas.top() - leftRuler->y());
        } else {
            topRuler->MousePosition(shape->LeftEdge() - DrawingCanvas1->hPos() + canvas.left() - topRuler->x(), 0);
            leftRuler->MousePosition(0, shape->TopEdge() - DrawingCanvas1->vPos() + canvas.top() - leftRuler->y());
        }
    }
    // A drag reports every step; the mark is refreshed only when it changes.
    if (!Modified())
        setModified(true);
}

void WNDDrawWindow::DrawingCanvas1_ZoomChanged()
{
    CreateRulers();
    BBZoom->setCaption(QString::number(DrawingCanvas1->zoom() * 100.0, 'g', 7) + QLatin1Char('%'));
}

bool WNDDrawWindow::DrawingCanvas1_MouseWheel(int32_t, int32_t, int32_t deltaX, int32_t deltaY)
{
    // Through the bars, whose value changes scroll the canvas and the rulers within the range.
    scrollBy(VScroll, deltaY);
    scrollBy(HScroll, deltaX);
    return false;
}
