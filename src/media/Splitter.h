// A thin bar between two groups of controls: dragging it moves the bar and the edges of the controls
// beside it, within a smallest position (Minimum) and a margin to the far window edge (Maximum), and never so
// far that a control it resizes goes below its minimum size. It is vertical when narrower than tall; a square
// bar is horizontal.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Splitter(QWidget* parent = nullptr);

    int32_t Minimum = 0;
    int32_t Maximum = 0;
    // Controls a horizontal bar never moves or resizes.
    QList<QPointer<QWidget>> AvoidControls;

    bool IsVertical() const { return width() < height(); }
    void PickCursor();
    void VerticalSplit(int32_t delta);
    void HorizontalSplit(int32_t delta);
    bool IsAvoidControl(const QWidget* control) const;

    // The framework events, callable directly.
    bool Event_MouseDown(int32_t x, int32_t y);
    void Event_MouseDrag(int32_t x, int32_t y);

Q_SIGNALS:
    // Once, when the bar opens; the host sets its limits here.
    void Open();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The sibling controls within the bar's span, which a split moves or resizes.
    QList<QWidget*> movedControls() const;
    // The delta cut so that no control it resizes goes below its minimum size.
    int32_t keepMinimumSizes(int32_t delta) const;

    int32_t mXAnchor = 0;
    int32_t mYAnchor = 0;
    bool mOpened = false;
};
