// The drag-hover tracker of the tab strip. Qt delivers drag moves to the strip only while the pointer
// moves, so the timer is armed from the second message over the same tab and then left counting.
#include "controls/tabs/TabDragger.h"

#include "controls/tabs/DragTimer.h"
#include "controls/tabs/Tabs.h"

#include <QDragMoveEvent>

TabDragger::TabDragger(QObject* parent)
    : QObject(parent)
{
}

bool TabDragger::AttachWindow(Tabs* strip)
{
    strip->setAcceptDrops(true);
    strip->installEventFilter(this);
    return true;
}

bool TabDragger::Dragging(int32_t message, const QPoint& globalPointer)
{
    if (!TabBar || !MyTimer || !TabBar->isVisible() || message != InWindow)
        return false;
    const QPoint origin = TabBar->mapToGlobal(QPoint(0, 0));
    const int32_t left = origin.x();
    const int32_t top = origin.y();
    const int32_t right = left + TabBar->width();
    const int32_t bottom = top + TabBar->height();
    if (!(left < globalPointer.x() && globalPointer.x() < right && top < globalPointer.y()
            && globalPointer.y() < bottom))
        return false; // an armed timer stays armed when the drag leaves the strip

    CurrentTab = TabBar->IsOverTab(globalPointer.x() - left);
    if (!CurrentTab) {
        MyTimer->setMode(0);
        LastTab = nullptr;
    } else if (CurrentTab == LastTab) {
        if (MyTimer->CurrentTab != CurrentTab)
            MyTimer->setMode(0);
        MyTimer->CurrentTab = CurrentTab;
        MyTimer->setMode(1);
    } else {
        MyTimer->setMode(0);
        LastTab = CurrentTab;
    }
    return true;
}

bool TabDragger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != TabBar)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        Dragging(InWindow, TabBar->mapToGlobal(drag->position().toPoint()));
        // The strip takes no drop; it only has to keep receiving the moves.
        if (event->type() == QEvent::DragEnter)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::DragLeave:
        Dragging(LeaveWindow, QPoint());
        return false;
    default:
        return false;
    }
}
