// The dwell timer of the tab strip's drag-hover switch: once armed it waits its period and then reports
// the tab it was armed for, which the strip selects as a click would.
#pragma once

#include "controls/tabs/TabData.h"

#include <QObject>
#include <cstdint>
#include <memory>

class SingleShotTimer;

class DragTimer : public QObject {
    Q_OBJECT
public:
    explicit DragTimer(QObject* parent = nullptr);
    ~DragTimer() override;

    // Mode 0 is off; mode 1 fires once after the period and then falls back to 0. Setting mode 1 while
    // it already counts does not restart the countdown: a drag that keeps moving over one tab must
    // still get it after one period.
    int32_t Mode() const { return mMode; }
    void setMode(int32_t mode);
    int32_t Period() const { return mPeriod; }
    // A running count starts over with the new period.
    void setPeriod(int32_t milliseconds);
    // Milliseconds left before it fires, -1 when off.
    int32_t remainingTime() const;

    std::shared_ptr<TabData> CurrentTab; // the tab to select; kept alive even if the strip drops it

Q_SIGNALS:
    // The period has passed while armed for the tab.
    void Fired(const std::shared_ptr<TabData>& tab);

private:
    void Action();

    std::unique_ptr<SingleShotTimer> mTimer;
    int32_t mPeriod = 0;
    int32_t mMode = 0;
};
