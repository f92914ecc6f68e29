// The dwell timer of the tab strip's drag-hover switch: once armed it waits its period and then
// selects its tab through the strip, as a click would.
#pragma once

#include "controls/TabData.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

class Tabs;

class DragTimer : public QObject {
    Q_OBJECT
public:
    explicit DragTimer(QObject* parent = nullptr);

    // Mode 0 is off; mode 1 fires once after the period and then falls back to 0. Setting mode 1 while
    // it already counts does not restart the countdown: a drag that keeps moving over one tab must
    // still get it after one period.
    int32_t Mode() const { return mMode; }
    void setMode(int32_t mode);
    int32_t Period() const { return mTimer.interval(); }
    void setPeriod(int32_t milliseconds);
    // Milliseconds left before it fires, -1 when off.
    int32_t remainingTime() const { return mTimer.remainingTime(); }

    Tabs* TabBar = nullptr; // the strip, which owns this timer through its tracker; not owned
    std::shared_ptr<TabData> CurrentTab; // the tab to select; kept alive even if the strip drops it

private:
    void Action();

    QTimer mTimer;
    int32_t mMode = 0;
};
