// The canvas's keys: its own handler (Return applies the crop, Backspace or Delete removes the selected
// shape) and the keys the window hands on (arrow steps of the selected object, the Ctrl zoom steps).
#include "canvas/DrawingCanvas.h"

#include "canvas/CanvasStrings.h"
#include "framework/KeyText.h"
#include "framework/Seams.h"
#include "shapes/sItem.h"
#include "undo/ShapeMoveAction.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

void DrawingCanvas::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(KeyText::fromEvent(*event));
    // Never consumed here: the window's own key handler gets every key next.
    event->ignore();
}

bool DrawingCanvas::Event_KeyDown(const QString& key)
{
    if (key == QChar(KeyText::Return))
        ReturnKey();
    // Both delete keys: Backspace, the key marked delete on Mac keyboards, and Delete, which removes a
    // selected thing everywhere else on Linux.
    if (SelectedShape && (key == QChar(KeyText::Backspace) || key == QChar(KeyText::Delete)))
        RemoveShape(SelectedShape);
    return false;
}

void DrawingCanvas::ReturnKey()
{
    if (!CropShape)
        return;
    DoAskCrop();
    SelectedShape.reset();
}

bool DrawingCanvas::MoveShapeFromKey(const QString& key)
{
    const char16_t code = key.size() == 1 ? key.at(0).unicode() : 0;
    if (SelectedShape && code >= KeyText::LeftArrow && code <= KeyText::DownArrow) {
        const std::shared_ptr<sItem> object = SelectedShape;
        int32_t dx = 0;
        int32_t dy = 0;
        switch (code) {
        case KeyText::LeftArrow:
            dx = -1;
            break;
        case KeyText::RightArrow:
            dx = 1;
            break;
        case KeyText::UpArrow:
            dy = -1;
            break;
        default:
            dy = 1;
            break;
        }
        // Handle 0: the step moves the whole object rather than resizing it.
        object->DraggingHandle = 0;
        // A step of a listed shape is an edit like a mouse move; guides and the crop rectangle are not part of
        // the map and stay unrecorded. Each step is its own action: folding steps into an earlier action would
        // leave a step after a save without marking the document modified.
        const std::shared_ptr<ShapeMoveAction> move
            = GetShapeIndex(object.get()) >= 0 ? moveStartingNow(object) : nullptr;
        object->MoveObject(dx, dy);
        if (move)
            FireModifiedEvent(move, CanvasStrings::kMove());
        Q_EMIT ShapeAdjusted(object, false, -1, -1);
        DrawIntoBuffer();
        return true;
    }
    if (!Seams::input().commandDown())
        return false;
    // "+" is what Ctrl with the "=" key gives on many layouts (with Shift, or from the keypad).
    if (key == QLatin1String("=") || key == QLatin1String("+")) {
        ZoomIn();
        return true;
    }
    if (key == QLatin1String("-")) {
        ZoomOut();
        return true;
    }
    return false;
}

namespace {

// The View > Zoom levels: every zoom step lands on one of them, as in other viewers, so Zoom In from 100%
// gives 125% and not 200%.
constexpr std::array<double, 11> kZoomLevels { 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 4.0, 8.0 };

// A factor set from elsewhere (a project's own zoom) may lie between two levels or just off one.
constexpr double kSameLevel = 1e-9;

}

void DrawingCanvas::ZoomIn()
{
    const auto next = std::find_if(
        kZoomLevels.begin(), kZoomLevels.end(), [this](double level) { return level > pZoom + kSameLevel; });
    if (next != kZoomLevels.end())
        Zoom(*next);
    Q_EMIT ZoomChanged();
}

void DrawingCanvas::ZoomOut()
{
    const auto next = std::find_if(
        kZoomLevels.rbegin(), kZoomLevels.rend(), [this](double level) { return level < pZoom - kSameLevel; });
    if (next != kZoomLevels.rend())
        Zoom(*next);
    Q_EMIT ZoomChanged();
}
