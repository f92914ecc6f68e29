// Double-click detection over the widget's mouse events.
#include "controls/DblClickCanvas.h"

#include "framework/MouseClick.h"
#include "framework/Seams.h"

#include <cstdlib>

namespace {
// Presses this far apart or more (in x or in y) start a new click sequence.
constexpr int32_t kSlop = 5;
}

DblClickCanvas::DblClickCanvas(QWidget* parent)
    : QWidget(parent)
{
}

bool DblClickCanvas::MouseDown(int32_t, int32_t)
{
    return false;
}

void DblClickCanvas::MouseUp(int32_t, int32_t) { }

void DblClickCanvas::DoubleClick(int32_t, int32_t) { }

void DblClickCanvas::mousePressEvent(QMouseEvent* event)
{
    // The press is always taken, handled or not, so it never reaches the widgets below.
    event->accept();
    if (!MouseClick::starts(*event))
        return;
    const QPoint p = event->position().toPoint();
    pressAt(p.x(), p.y());
}

void DblClickCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt may deliver the second press of a double click as a double-click event, with or without a
    // press before it; either way it is one press here, and the double click is ours to detect.
    event->accept();
    if (!mButtonDown)
        mousePressEvent(event);
}

void DblClickCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!mButtonDown || !MouseClick::ends(*event))
        return;
    mButtonDown = false;
    if (!mPressHandled)
        return;
    const QPoint p = event->position().toPoint();
    releaseAt(p.x(), p.y());
}

void DblClickCanvas::pressAt(int32_t x, int32_t y)
{
    if (std::abs(x - mLastDownX) >= kSlop || std::abs(y - mLastDownY) >= kSlop)
        mLastClickTicks = 0;
    mLastDownX = x;
    mLastDownY = y;
    mButtonDown = true;
    mPressHandled = false;
    mPressHandled = MouseDown(x, y);
}

void DblClickCanvas::releaseAt(int32_t x, int32_t y)
{
    if (WasDoubleClick())
        DoubleClick(x, y);
    MouseUp(x, y);
}

bool DblClickCanvas::WasDoubleClick()
{
    const Clock& clock = Seams::clock();
    const int64_t elapsed = clock.ticks() - mLastClickTicks;
    // Without a sequence there is nothing to complete, however young the tick clock is.
    if (mLastClickTicks != 0 && elapsed <= clock.doubleClickTicks())
        return true;
    mLastClickTicks = clock.ticks();
    return false;
}
