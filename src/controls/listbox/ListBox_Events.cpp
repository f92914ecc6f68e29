// The list box's side of Qt's events: opening, mouse, keys, focus and drags turned into the list's hooks,
// in list coordinates (heading included).
#include "controls/listbox/ListBox.h"

#include "framework/ControlOpen.h"
#include "framework/KeyText.h"
#include "framework/MouseClick.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

// ---- default hooks

bool ListBox::cellClickEvent(int, int, int, int)
{
    return false;
}
void ListBox::cellActionEvent(int, int) { }
bool ListBox::cellBackgroundPaintEvent(QPainter&, int, int)
{
    return false;
}
bool ListBox::cellTextPaintEvent(QPainter&, int, int, int, int)
{
    return false;
}
bool ListBox::mouseDownEvent(int, int)
{
    return false;
}
void ListBox::mouseUpEvent(int, int) { }
void ListBox::pointerMoveEvent(int, int) { }
bool ListBox::keyDownEvent(const QString&)
{
    return false;
}
bool ListBox::dragOverListEvent(int, int, const QMimeData*, Qt::DropAction)
{
    return false;
}
void ListBox::dragExitListEvent(const QMimeData*, Qt::DropAction) { }
void ListBox::dropObjectEvent(const QMimeData*, Qt::DropAction) { }

// ---- Qt's events

bool ListBox::event(QEvent* event)
{
    const bool result = QTreeWidget::event(event);
    if (ControlOpen::opensNow(event, mOpened))
        openEvent();
    return result;
}

bool ListBox::pressAt(QMouseEvent* event, QPoint listPoint)
{
    mPressTaken = false;
    if (mouseDownEvent(listPoint.x(), listPoint.y())) {
        mPressTaken = true;
        event->accept();
        return true;
    }
    const int row = RowFromXY(listPoint.x(), listPoint.y());
    const int column = ColumnFromXY(listPoint.x(), listPoint.y());
    if (row < 0 || column < 0)
        return false;
    const QRect cell = cellRect(row, column);
    if (cellClickEvent(row, column, listPoint.x() - cell.left(), listPoint.y() - cell.top())) {
        event->accept();
        return true;
    }
    return false;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // Qt's item view hands a double click whose press it did not see to its press handling; the hooks had
    // that press already, so only Qt's own handling takes it.
    if (event->type() == QEvent::MouseButtonDblClick && mClickPressDelivered) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // A further button pressed during a click belongs to that click.
    if (!MouseClick::starts(*event)) {
        event->accept();
        return;
    }
    mClickPressDelivered = true;
    mPressHandled = pressAt(event, fromViewport(event->position().toPoint()));
    if (!mPressHandled)
        QTreeWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (MouseClick::ends(*event))
        mClickPressDelivered = false;
    if (mPressTaken) {
        if (!MouseClick::ends(*event)) {
            event->accept();
            return;
        }
        mPressTaken = false;
        const QPoint at = fromViewport(event->position().toPoint());
        mouseUpEvent(at.x(), at.y());
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The platform delivers the second press of a double click before this event, and the hooks have seen
    // it: one user action, one event. Without that press (a synthesised double click) this is the press.
    if (!mClickPressDelivered) {
        mousePressEvent(event);
        if (mPressHandled)
            return;
    } else if (mPressHandled || mPressTaken) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        const QPoint at = fromViewport(event->position().toPoint());
        pointerMoveEvent(at.x(), at.y());
    } else if (mPressTaken) {
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void ListBox::enterEvent(QEnterEvent* event)
{
    QTreeWidget::enterEvent(event);
    pointerEnterEvent();
}

void ListBox::leaveEvent(QEvent* event)
{
    QTreeWidget::leaveEvent(event);
    pointerExitEvent();
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != header() && watched != header()->viewport())
        return QTreeWidget::eventFilter(watched, event);
    auto* source = static_cast<QWidget*>(watched);
    // The heading is part of the list: presses and moves on it reach the same hooks, in list coordinates.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = source->mapTo(this, mouse->position().toPoint());
        return pressAt(mouse, at);
    }
    case QEvent::MouseButtonRelease:
        if (mPressTaken) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = source->mapTo(this, mouse->position().toPoint());
            mPressTaken = false;
            mouseUpEvent(at.x(), at.y());
            return true;
        }
        return false;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::NoButton) {
            const QPoint at = source->mapTo(this, mouse->position().toPoint());
            pointerMoveEvent(at.x(), at.y());
        }
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        mDragInside = true;
        dragAt(drag, source->mapTo(this, drag->position().toPoint()));
        return true;
    }
    case QEvent::DragLeave:
        dragLeaveEvent(static_cast<QDragLeaveEvent*>(event));
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent*>(event));
        return true;
    default:
        return false;
    }
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const QString key = KeyText::fromEvent(*event);
    if (!key.isEmpty() && keyDownEvent(key)) {
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ListBox::keyboardSearch(const QString&)
{
    // The list selects by typing only where a subclass asks for it.
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    gotFocusEvent();
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    lostFocusEvent();
}

void ListBox::dragEnterEvent(QDragEnterEvent* event)
{
    mDragInside = true;
    event->acceptProposedAction();
}

void ListBox::dragMoveEvent(QDragMoveEvent* event)
{
    dragAt(event, fromViewport(event->position().toPoint()));
}

void ListBox::dragAt(QDragMoveEvent* event, QPoint listPoint)
{
    if (dragOverListEvent(listPoint.x(), listPoint.y(), event->mimeData(), event->proposedAction()))
        event->ignore();
    else
        event->acceptProposedAction();
}

void ListBox::dragLeaveEvent(QDragLeaveEvent*)
{
    if (!mDragInside)
        return;
    mDragInside = false;
    dragExitListEvent(nullptr, Qt::IgnoreAction);
}

void ListBox::dropEvent(QDropEvent* event)
{
    mDragInside = false;
    dropObjectEvent(event->mimeData(), event->dropAction());
    event->acceptProposedAction();
}
