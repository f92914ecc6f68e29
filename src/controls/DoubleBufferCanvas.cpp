// The canvas base's paint path: the size notice, then the subclass's Paint.
#include "controls/DoubleBufferCanvas.h"

#include "framework/ControlOpen.h"

#include <QPainter>

// Each paint first announces a changed size, then runs the subclass's Paint.
DoubleBufferCanvas::DoubleBufferCanvas(QWidget* parent)
    : QWidget(parent)
{
}

void DoubleBufferCanvas::Redraw()
{
    repaint();
}

void DoubleBufferCanvas::Open() { }

void DoubleBufferCanvas::Paint(QPainter&) { }

void DoubleBufferCanvas::BufferSizeChanged() { }

void DoubleBufferCanvas::CheckBackBuffer()
{
    if (width() == lastWidth && height() == lastHeight)
        return;
    // The size is stored before the notice, so a check made from inside BufferSizeChanged does not
    // announce it again.
    lastWidth = width();
    lastHeight = height();
    BufferSizeChanged();
}

bool DoubleBufferCanvas::event(QEvent* event)
{
    // The base class handles the event first, so Open follows Qt's own processing.
    const bool result = QWidget::event(event);
    if (ControlOpen::opensNow(event, mOpened))
        Open();
    return result;
}

void DoubleBufferCanvas::paintEvent(QPaintEvent*)
{
    if (CV_NoUpdate)
        return;
    CheckBackBuffer();
    QPainter g(this);
    Paint(g);
}
