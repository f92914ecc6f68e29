// The split bar's drag, the controls it moves, and its grip.
#include "media/Splitter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <algorithm>

namespace {

// A busy indicator (a progress bar without range) only moves with the bar.
bool isSpinning(const QWidget* control)
{
    // The cast gives null for other widgets. A range of 0 to 0 is how Qt marks a progress bar as
    // busy.
    const auto* bar = qobject_cast<const QProgressBar*>(control);
    return bar && bar->minimum() == 0 && bar->maximum() == 0;
}

// A dark pixel with a white one diagonally below it makes the point look engraved.
void drawHandlePoint(QPainter& g, int x, int y)
{
    g.fillRect(x, y, 1, 1, QColor(0x33, 0x33, 0x33));
    g.fillRect(x + 1, y + 1, 1, 1, QColor(0xFF, 0xFF, 0xFF));
}

}

Splitter::Splitter(QWidget* parent)
    : QWidget(parent)
{
}

bool Splitter::event(QEvent* event)
{
    // Qt polishes a widget before it is first shown. The flag is set before the signal, so a
    // further Polish event, even one caused by a slot, does not open the bar twice.
    if (event->type() == QEvent::Polish && !mOpened) {
        mOpened = true;
        PickCursor();
        Q_EMIT Open();
    }
    return QWidget::event(event);
}

void Splitter::PickCursor()
{
    setCursor(IsVertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

bool Splitter::IsAvoidControl(const QWidget* control) const
{
    for (const QPointer<QWidget>& avoided : AvoidControls) {
        // A QPointer turns null when its widget is destroyed, so the entry of a deleted control
        // matches no living one.
        if (avoided == control)
            return true;
    }
    return false;
}

QList<QWidget*> Splitter::movedControls() const
{
    QList<QWidget*> moved;
    const QWidget* host = parentWidget();
    if (!host)
        return moved;
    // Only direct children: deeper controls travel with the parent that holds them.
    const QList<QWidget*> controls = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == this || control->isWindow())
            continue;
        // A control counts only when it lies wholly within the bar's length: a vertical bar from y
        // 20 to 320 takes a control ending at 320 but not one ending at 321. The avoid list
        // belongs to the horizontal case alone.
        const bool within = IsVertical()
            ? control->y() >= y() && control->y() + control->height() <= y() + height()
            : control->x() >= x() && control->x() + control->width() <= x() + width() && !IsAvoidControl(control);
        if (within)
            moved.append(control);
    }
    return moved;
}

int32_t Splitter::keepMinimumSizes(int32_t delta) const
{
    // Each control it resizes keeps at least its minimum extent: the one the bar moves towards shrinks,
    // the one it moves away from grows.
    const bool vertical = IsVertical();
    for (const QWidget* control : movedControls()) {
        const int32_t at = vertical ? control->x() : control->y();
        const int32_t extent = vertical ? control->width() : control->height();
        const int32_t least = std::max(0, vertical ? control->minimumWidth() : control->minimumHeight());
        const bool beyond = at > (vertical ? x() : y());
        if (beyond && !(isSpinning(control) && !vertical)) {
            // Each control can only cut the delta further towards zero, so their order does not
            // matter. With a delta of 50, a control 120 wide with a minimum of 100 leaves 20; one
            // already below its minimum leaves 0.
            if (delta > 0)
                delta = std::min(delta, std::max(0, extent - least));
        } else if (!beyond && delta < 0) {
            // Both numbers are negative or zero here, so the larger is the shorter move: width
            // 150, minimum 100 and delta -80 give -50.
            delta = std::max(delta, std::min(0, least - extent));
        }
    }
    return delta;
}

void Splitter::HorizontalSplit(int32_t delta)
{
    QWidget* host = parentWidget();
    if (host) {
        for (QWidget* control : movedControls()) {
            // Below the bar the top edge moves and the bottom edge stays: with delta 10, y 100 and
            // height 200 become 110 and 190, still ending at 300.
            if (control->y() > y()) {
                if (isSpinning(control))
                    control->move(control->x(), control->y() + delta);
                else
                    control->setGeometry(
                        control->x(), control->y() + delta, control->width(), control->height() - delta);
            } else {
                control->resize(control->width(), control->height() + delta);
            }
        }
    }
    // The bar moves last, because the loop tells the two sides apart by its old position.
    move(x(), y() + delta);
    // The controls it moves must never cover it, or it could not be taken again.
    raise();
}

void Splitter::VerticalSplit(int32_t delta)
{
    QWidget* host = parentWidget();
    if (host) {
        for (QWidget* control : movedControls()) {
            if (control->x() > x())
                control->setGeometry(control->x() + delta, control->y(), control->width() - delta, control->height());
            else
                control->resize(control->width() + delta, control->height());
        }
    }
    move(x() + delta, y());
    raise();
}

bool Splitter::Event_MouseDown(int32_t x, int32_t y)
{
    // The anchor is in the bar's own coordinates and stays fixed during a drag, as the bar follows
    // the pointer: pressed at 3 and dragged to 13, the bar moves by 10 and the pointer is at 3 in
    // it again.
    mXAnchor = x;
    mYAnchor = y;
    return true;
}

void Splitter::Event_MouseDrag(int32_t x, int32_t y)
{
    const QWidget* host = parentWidget();
    const int32_t hostWidth = host ? host->width() : 0;
    const int32_t hostHeight = host ? host->height() : 0;
    if (IsVertical()) {
        int32_t delta = x - mXAnchor;
        if (this->x() + delta < Minimum)
            delta = Minimum - this->x();
        // Applied after Minimum, so this limit wins when both cannot hold. With a host 500 wide,
        // Maximum 80 and an 8 wide bar at 400, a delta of 40 is cut to 12.
        if (this->x() + width() + delta > hostWidth - Maximum)
            delta = hostWidth - Maximum - this->x() - width();
        // The minimum sizes come last and so take precedence over both limits.
        VerticalSplit(keepMinimumSizes(delta));
    } else {
        int32_t delta = y - mYAnchor;
        if (this->y() + delta < Minimum)
            delta = Minimum - this->y();
        if (this->y() + height() + delta > hostHeight - Maximum)
            delta = hostHeight - Maximum - this->y() - height();
        HorizontalSplit(keepMinimumSizes(delta));
    }
}

void Splitter::enterEvent(QEnterEvent* event)
{
    // The bar may have changed between narrow and wide since the cursor was last chosen.
    PickCursor();
    QWidget::enterEvent(event);
}

void Splitter::paintEvent(QPaintEvent*)
{
    if (!isActiveWindow() || !isEnabled())
        return;
    QPainter g(this);
    const int cx = width() / 2;
    const int cy = height() / 2;
    drawHandlePoint(g, cx, cy);
    // With the centre this makes five points, 4 pixels apart, along the bar's length.
    for (int offset : { -8, -4, 4, 8 }) {
        if (IsVertical())
            drawHandlePoint(g, cx, cy + offset);
        else
            drawHandlePoint(g, cx + offset, cy);
    }
}

void Splitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    Event_MouseDown(p.x(), p.y());
}

void Splitter::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no button of its own, so the held buttons are tested instead of the one
    // pressed.
    if (event->buttons() & Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        Event_MouseDrag(p.x(), p.y());
    }
}
