// A canvas base with one drawing hook, Paint, which always gets a painter covering the whole control,
// and a BufferSizeChanged notice before the first paint and before the first paint after every change
// of size, so a subclass can lay itself out again. Qt's backing store already composes every paint off
// screen, so there is no back buffer of our own: every paint goes straight to the control.
#pragma once

#include <QWidget>
#include <cstdint>

class QPainter;

class DoubleBufferCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DoubleBufferCanvas(QWidget* parent = nullptr);

    // Repaints the whole control at once; the backing store means no flash of the background.
    void Redraw();

    // While true, paints are suppressed entirely: nothing is drawn and no event is raised, not even the
    // size notice, which then comes with the next paint that is let through.
    bool CV_NoUpdate = false;

protected:
    // The events raised to the subclass. Open comes once, at the control's first polish; Paint on every
    // paint that is not suppressed, with the control's own painter (origin at the top-left corner);
    // BufferSizeChanged just before the Paint that first sees a new width or height.
    virtual void Open();
    virtual void Paint(QPainter& g);
    virtual void BufferSizeChanged();

    // Raises BufferSizeChanged when the control's size differs from the one last announced.
    void CheckBackBuffer();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t lastWidth = 0;
    int32_t lastHeight = 0;
    bool mOpened = false;
};
