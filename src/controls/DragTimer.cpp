// The dwell timer of the tab strip's drag-hover switch.
#include "controls/DragTimer.h"

#include "controls/Tabs.h"

DragTimer::DragTimer(QObject* parent)
    : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &DragTimer::Action);
}

void DragTimer::setMode(int32_t mode)
{
    if (mode == 1) {
        if (mMode != 1)
            mTimer.start();
        mMode = 1;
    } else {
        mTimer.stop();
        mMode = 0;
    }
}

void DragTimer::setPeriod(int32_t milliseconds)
{
    mTimer.setInterval(milliseconds);
}

void DragTimer::Action()
{
    mMode = 0;
    // A tab removed from the strip while the timer ran is not selected: the strip would hand the host
    // a tab it no longer shows.
    if (!CurrentTab || !TabBar || !TabBar->TData().contains(CurrentTab))
        return;
    const std::shared_ptr<TabData> tab = CurrentTab;
    TabBar->SelectTab(tab, true, true);
}
