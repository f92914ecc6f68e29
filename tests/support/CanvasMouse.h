// The mouse as the platform drives a canvas in canvas tests: presses, moves with and without a button
// held, releases, clicks and double clicks, sent as the widget's own mouse events. The fake pointer
// position follows, so help tags show where the pointer is; clicks let the fake clock run on afterwards,
// so that two clicks in a row are only a double click when a test asks for one.
#pragma once

#include "support/Fakes.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace TestSupport {

class CanvasMouse {
public:
    explicit CanvasMouse(QWidget* widget)
        : mWidget(widget)
    {
    }

    void press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        mButton = button;
        send(QEvent::MouseButtonPress, at, button, button);
    }
    // A move with the pressed button held: a drag step.
    void drag(const QPoint& at) { send(QEvent::MouseMove, at, Qt::NoButton, mButton); }
    void release(const QPoint& at)
    {
        send(QEvent::MouseButtonRelease, at, mButton, Qt::NoButton);
        mButton = Qt::NoButton;
    }
    // A move with no button held.
    void move(const QPoint& at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        press(at, button);
        release(at);
        clock().advance(kPause);
    }
    // Press, release, then the second press as the platform's double-click event, and its release.
    void doubleClick(const QPoint& at)
    {
        press(at);
        release(at);
        mButton = Qt::LeftButton;
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        release(at);
        clock().advance(kPause);
    }
    // A press, drag steps through the points, and the release at the last one.
    void pressDragRelease(const QPoint& from, const QList<QPoint>& steps)
    {
        press(from);
        for (const QPoint& step : steps)
            drag(step);
        release(steps.isEmpty() ? from : steps.last());
        clock().advance(kPause);
    }

private:
    // Longer than the fake double-click time.
    static constexpr int kPause = 100;

    void send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint global = mWidget->mapToGlobal(at);
        input().pointer = global;
        QMouseEvent event(type, QPointF(at), QPointF(global), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(mWidget, &event);
    }

    QWidget* mWidget;
    Qt::MouseButton mButton = Qt::NoButton;
};

}
