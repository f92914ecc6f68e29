// A small document window for canvas tests: it hosts DrawingCanvas1 beside two scroll bars, handles every
// canvas event as the document window does (the scroll bars follow AdjustBars and SetBarsToPos and scroll
// the canvas back, Modified is recorded on an undo stack), and records each event as a line of text.
#pragma once

#include "canvas/CanvasApplication.h"
#include "support/FakeUndoStackWindow.h"
#include "support/Shapes.h"
#include "undo/UndoStack.h"

#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class DrawingCanvas;
class QMimeData;
class UndoableAction;
class sItem;
class sRectangle;

// The application's two picture file types as the application registers them.
class FakeCanvasApplication final : public CanvasApplication {
public:
    QStringList imageExtensions() const override { return { "png", "jpg", "jpeg", "gif" }; }
    QStringList imagesExtensions() const override { return { "jpg", "jpeg", "gif", "png" }; }
};

class CanvasTestWindow : public QWidget {
    Q_OBJECT
public:
    // The canvas at the given size; the bars lie right of and below it.
    explicit CanvasTestWindow(const QSize& canvasSize = QSize(400, 300));
    ~CanvasTestWindow() override;

    // Shows the window and waits until the canvas has opened and painted.
    bool showAndWait();
    // The canvas as the screen shows it now.
    QImage grabCanvas();
    // Drags the data onto the canvas and drops it at the canvas point, as the platform delivers a drop (the
    // drag's entry, then the drop). False when the canvas refused the drag.
    bool drop(const QMimeData& data, const QPoint& at);

    DrawingCanvas* DrawingCanvas1 = nullptr;
    QScrollBar* horizontalBar = nullptr;
    QScrollBar* verticalBar = nullptr;
    FakeUndoStackWindow undoWindow;
    UndoStack undoStack;

    // "AdjustBars(1000,800)", "SelectionChanged(Rectangle 1,0)", "SelectionChanged(nil,-1)", "Modified(...)"
    // with the action's class name: every event, in order.
    QStringList events;
    std::vector<std::shared_ptr<UndoableAction>> modifications; // the actions Modified reported
    int modifiedMarks = 0; // how often a handler set the document's modified flag

    // The handlers, named as the document window names them.
    void DrawingCanvas1_AdjustBars(int32_t width, int32_t height);
    void DrawingCanvas1_ShapeAdded(const std::shared_ptr<sItem>& shape);
    void DrawingCanvas1_Cleared();
    void DrawingCanvas1_SelectionChanged(const std::shared_ptr<sItem>& shape, int32_t index);
    void DrawingCanvas1_ShapeUpdated(const std::shared_ptr<sItem>& shape, int32_t index);
    void DrawingCanvas1_ShapeRemoved(int32_t index);
    void DrawingCanvas1_ShapeComplete();
    void DrawingCanvas1_SetBarsToPos();
    void DrawingCanvas1_ShapeAdjusted(const std::shared_ptr<sItem>& shape, bool resizing, int32_t x, int32_t y);
    void DrawingCanvas1_MouseDrag(int32_t x, int32_t y);
    void DrawingCanvas1_Modified(const std::shared_ptr<UndoableAction>& action);
    void DrawingCanvas1_ZoomChanged();
    void DrawingCanvas1_ShapeRenamed(const std::shared_ptr<sItem>& shape, int32_t index);

private:
    void scrollBarMoved();
};

namespace TestSupport {
// Installs FakeCanvasApplication as the canvas's application services.
void installCanvasApplication();
// Rectangles named K, L and M side by side near the top-left corner, appended in that order.
void addKLM(DrawingCanvas& canvas);
// The names of the canvas's shapes in drawing order, run together ("KLM").
QString shapeOrder(const DrawingCanvas& canvas);
// The menu texts of the stack's actions, oldest first.
QStringList undoMenuTexts(const UndoStack& stack);
}
