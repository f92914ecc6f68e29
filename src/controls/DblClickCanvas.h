// A canvas that tells double clicks from single ones. It takes the widget's presses and releases and
// hands them on to its subclass as MouseDown and MouseUp, with DoubleClick on the release that
// completes a double click. Two presses belong to one click sequence while they lie less than 5 pixels
// apart in each direction; the second release must come within the double-click interval of the
// release that started the sequence. Times come from the framework clock, so tests can script them.
#pragma once

#include <QWidget>
#include <cstdint>

class DblClickCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DblClickCanvas(QWidget* parent = nullptr);

protected:
    // The events raised to the subclass, in canvas coordinates. A double click raises MouseDown, MouseUp,
    // MouseDown, DoubleClick, MouseUp. Only a press answered true (handled) is followed by its MouseUp
    // (and DoubleClick); the default answer is false.
    virtual bool MouseDown(int32_t x, int32_t y);
    virtual void MouseUp(int32_t x, int32_t y);
    virtual void DoubleClick(int32_t x, int32_t y);

    // Entry points from Qt. A press counts only when no other button is down, its release when the last
    // button comes up; a subclass that overrides these calls them.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pressAt(int32_t x, int32_t y);
    void releaseAt(int32_t x, int32_t y);
    bool WasDoubleClick();

    int64_t mLastClickTicks = 0; // 0: no click sequence
    int32_t mLastDownX = 0;
    int32_t mLastDownY = 0;
    bool mButtonDown = false; // a press was taken and its release has not come yet
    bool mPressHandled = false; // the subclass answered true to that press
};
