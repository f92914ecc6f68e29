// The canvas test window: the document window's event handlers, reduced to what tests look at.
#include "support/CanvasTestWindow.h"

#include "canvas/DrawingCanvas.h"
#include "shapes/sItem.h"
#include "shapes/sRectangle.h"
#include "undo/UndoableAction.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <algorithm>

namespace {

// Each canvas signal ends in a handler that first appends a line of text to events and then does
// its share of the window's work: setting the bars, counting a modified mark or recording an
// action on the undo stack. Control also flows back, as a changed bar value makes the window
// scroll the canvas. The functions at the end prepare the application service and a canvas with
// known shapes, and turn shapes or undo actions into names a test can compare. A null shape is
// written as nil in the event lines.
QString nameOf(const std::shared_ptr<sItem>& shape)
{
    return shape ? shape->Name : QStringLiteral("nil");
}

}

CanvasTestWindow::CanvasTestWindow(const QSize& canvasSize)
    : undoStack(&undoWindow, 0)
{
    // The window and the stack point at each other. The stack took the window's address in the
    // initializer list, which works because undoWindow is declared before undoStack; the window
    // can learn of the stack only now that it exists. Without this line its menu flags would stay
    // false.
    undoWindow.stack = &undoStack;
    DrawingCanvas1 = new DrawingCanvas(this);
    DrawingCanvas1->setGeometry(0, 0, canvasSize.width(), canvasSize.height());
    horizontalBar = new QScrollBar(Qt::Horizontal, this);
    horizontalBar->setGeometry(0, canvasSize.height(), canvasSize.width(), 15);
    verticalBar = new QScrollBar(Qt::Vertical, this);
    verticalBar->setGeometry(canvasSize.width(), 0, 15, canvasSize.height());
    // The extra 15 pixels make room for the bars, so a 400 x 300 canvas gives a 415 x 315 window.
    resize(canvasSize.width() + 15, canvasSize.height() + 15);
    // A new scroll bar ranges to 99; with an empty range there is nothing to scroll until
    // AdjustBars sets a maximum.
    horizontalBar->setRange(0, 0);
    verticalBar->setRange(0, 0);

    // The connections come last, so events hold nothing from the setup above.
    DrawingCanvas* c = DrawingCanvas1;
    connect(c, &DrawingCanvas::AdjustBars, this, &CanvasTestWindow::DrawingCanvas1_AdjustBars);
    connect(c, &DrawingCanvas::ShapeAdded, this, &CanvasTestWindow::DrawingCanvas1_ShapeAdded);
    connect(c, &DrawingCanvas::Cleared, this, &CanvasTestWindow::DrawingCanvas1_Cleared);
    connect(c, &DrawingCanvas::SelectionChanged, this, &CanvasTestWindow::DrawingCanvas1_SelectionChanged);
    connect(c, &DrawingCanvas::ShapeUpdated, this, &CanvasTestWindow::DrawingCanvas1_ShapeUpdated);
    connect(c, &DrawingCanvas::ShapeRemoved, this, &CanvasTestWindow::DrawingCanvas1_ShapeRemoved);
    connect(c, &DrawingCanvas::ShapeComplete, this, &CanvasTestWindow::DrawingCanvas1_ShapeComplete);
    connect(c, &DrawingCanvas::SetBarsToPos, this, &CanvasTestWindow::DrawingCanvas1_SetBarsToPos);
    connect(c, &DrawingCanvas::ShapeAdjusted, this, &CanvasTestWindow::DrawingCanvas1_ShapeAdjusted);
    connect(c, &DrawingCanvas::MouseDrag, this, &CanvasTestWindow::DrawingCanvas1_MouseDrag);
    connect(c, &DrawingCanvas::Modified, this, &CanvasTestWindow::DrawingCanvas1_Modified);
    connect(c, &DrawingCanvas::ZoomChanged, this, &CanvasTestWindow::DrawingCanvas1_ZoomChanged);
    connect(c, &DrawingCanvas::ShapeRenamed, this, &CanvasTestWindow::DrawingCanvas1_ShapeRenamed);
    connect(horizontalBar, &QScrollBar::valueChanged, this, &CanvasTestWindow::scrollBarMoved);
    connect(verticalBar, &QScrollBar::valueChanged, this, &CanvasTestWindow::scrollBarMoved);
}

CanvasTestWindow::~CanvasTestWindow() = default;

bool CanvasTestWindow::showAndWait()
{
    show();
    // Gives false when the window is not exposed within QTest's default timeout.
    return QTest::qWaitForWindowExposed(this);
}

QImage CanvasTestWindow::grabCanvas()
{
    // The fixed format keeps pixel comparisons independent of the format the grabbed pixmap
    // happens to have.
    return DrawingCanvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool CanvasTestWindow::drop(const QMimeData& data, const QPoint& at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the canvas's answer can be read from the event on the next
    // line.
    QCoreApplication::sendEvent(DrawingCanvas1, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(DrawingCanvas1, &drop);
    // Qt's drop events start out ignored, so this is true only if the drop itself was accepted
    // too, not just the drag's entry.
    return drop.isAccepted();
}

void CanvasTestWindow::DrawingCanvas1_AdjustBars(int32_t width, int32_t height)
{
    events << QStringLiteral("AdjustBars(%1,%2)").arg(width).arg(height);
    const double zoom = DrawingCanvas1->zoom();
    // With a picture 1000 wide on a canvas 400 wide, zoom 1 gives a maximum of 600, a page of 600
    // and a step of 10; zoom 2 gives 1600, 500 and 10. At zoom 0.25 the picture is narrower than
    // the canvas, so maximum and page are 0.
    const auto adjust = [zoom](QScrollBar* bar, int32_t size, int32_t canvasSize) {
        const int maximum = std::max(0, int(size * zoom - canvasSize));
        // Lowering the maximum below the bar's value pulls the value down, which calls
        // scrollBarMoved and scrolls the canvas before the page is set.
        bar->setMaximum(maximum);
        const int page = int(std::min(double(maximum), size / zoom));
        bar->setPageStep(page);
        bar->setSingleStep(std::max(page / 100, 10));
    };
    adjust(horizontalBar, width, DrawingCanvas1->width());
    adjust(verticalBar, height, DrawingCanvas1->height());
}

void CanvasTestWindow::DrawingCanvas1_ShapeAdded(const std::shared_ptr<sItem>& shape)
{
    events << QStringLiteral("ShapeAdded(%1)").arg(nameOf(shape));
    ++modifiedMarks;
}

void CanvasTestWindow::DrawingCanvas1_Cleared()
{
    events << QStringLiteral("Cleared");
    ++modifiedMarks;
}

void CanvasTestWindow::DrawingCanvas1_SelectionChanged(const std::shared_ptr<sItem>& shape, int32_t index)
{
    // Selection leaves modifiedMarks alone; only adding, clearing, updating, removing, renaming
    // and Modified count a mark.
    events << QStringLiteral("SelectionChanged(%1,%2)").arg(nameOf(shape)).arg(index);
}

void CanvasTestWindow::DrawingCanvas1_ShapeUpdated(const std::shared_ptr<sItem>& shape, int32_t index)
{
    events << QStringLiteral("ShapeUpdated(%1,%2)").arg(nameOf(shape)).arg(index);
    ++modifiedMarks;
}

void CanvasTestWindow::DrawingCanvas1_ShapeRemoved(int32_t index)
{
    events << QStringLiteral("ShapeRemoved(%1)").arg(index);
    ++modifiedMarks;
}

void CanvasTestWindow::DrawingCanvas1_ShapeComplete()
{
    events << QStringLiteral("ShapeComplete");
}

void CanvasTestWindow::DrawingCanvas1_SetBarsToPos()
{
    events << QStringLiteral("SetBarsToPos");
    // A bar clamps the value to its range, so the maximum has to fit the picture first. Setting
    // the value a bar already has emits nothing, which keeps canvas and bars from calling each
    // other endlessly.
    verticalBar->setValue(DrawingCanvas1->vPos());
    horizontalBar->setValue(DrawingCanvas1->hPos());
}

void CanvasTestWindow::DrawingCanvas1_ShapeAdjusted(
    const std::shared_ptr<sItem>& shape, bool resizing, int32_t x, int32_t y)
{
    // The two strings fill %1 and %2 in one pass, then x and y take the lowest places left.
    // Resizing Rectangle 1 with 5 and 7 gives "ShapeAdjusted(Rectangle 1,true,5,7)".
    events << QStringLiteral("ShapeAdjusted(%1,%2,%3,%4)")
                  .arg(nameOf(shape), resizing ? QStringLiteral("true") : QStringLiteral("false"))
                  .arg(x)
                  .arg(y);
}

void CanvasTestWindow::DrawingCanvas1_MouseDrag(int32_t x, int32_t y)
{
    events << QStringLiteral("MouseDrag(%1,%2)").arg(x).arg(y);
}

void CanvasTestWindow::DrawingCanvas1_Modified(const std::shared_ptr<UndoableAction>& action)
{
    // The action must not be null here, unlike the shapes, which go through nameOf.
    events << QStringLiteral("Modified(%1)").arg(action->ClassName());
    // This list keeps its own share of the action, so a test can still look at it whatever the
    // stack does with it later.
    modifications.push_back(action);
    undoStack.Record(action, QString());
    ++modifiedMarks;
}

void CanvasTestWindow::DrawingCanvas1_ZoomChanged()
{
    events << QStringLiteral("ZoomChanged");
}

void CanvasTestWindow::DrawingCanvas1_ShapeRenamed(const std::shared_ptr<sItem>& shape, int32_t index)
{
    events << QStringLiteral("ShapeRenamed(%1,%2)").arg(nameOf(shape)).arg(index);
    ++modifiedMarks;
}

void CanvasTestWindow::scrollBarMoved()
{
    // Both bars share this slot, so it passes both values whichever bar moved.
    DrawingCanvas1->ScrollMe(horizontalBar->value(), verticalBar->value());
}

namespace TestSupport {

void installCanvasApplication()
{
    Service<CanvasApplication>::install(std::make_unique<FakeCanvasApplication>());
}

void addKLM(DrawingCanvas& canvas)
{
    // The left edges are 60 apart and the widths 50, which leaves gaps of 10: x = 65 lies between
    // K and L.
    canvas.appendShape(rectangle("K", QRect(10, 10, 50, 40)));
    canvas.appendShape(rectangle("L", QRect(70, 10, 50, 40)));
    canvas.appendShape(rectangle("M", QRect(130, 10, 50, 40)));
}

QString shapeOrder(const DrawingCanvas& canvas)
{
    QString names;
    // No separator is added, so the order reads clearly only with short, distinct names such as
    // those from addKLM.
    for (const auto& shape : canvas.shapes())
        names += shape->Name;
    return names;
}

QStringList undoMenuTexts(const UndoStack& stack)
{
    QStringList texts;
    for (const auto& action : stack.actions())
        texts << action->menuText;
    return texts;
}

}
