// The dwell timer of the tab strip's drag-hover switch.
#include "controls/tabs/DragTimer.h"

#include "framework/Seams.h"

DragTimer::DragTimer(QObject* parent)
    : QObject(parent)
    , mTimer(Seams::timers().newSingleShot([this] { Action(); }, true))
{
}

DragTimer::~DragTimer() = default;

void DragTimer::setMode(int32_t mode)
{
    if (mode == 1) {
        if (mMode != 1)
            mTimer->start(mPeriod);
        mMode = 1;
    } else {
        mTimer->stop();
        mMode = 0;
    }
}

void DragTimer::setPeriod(int32_t milliseconds)
{
    mPeriod = milliseconds;
    // Like a Qt timer, a running count starts over with the new period.
    if (mTimer->isActive())
        mTimer->start(mPeriod);
}

int32_t DragTimer::remainingTime() const
{
    return mTimer->remainingTime();
}

void DragTimer::Action()
{
    mMode = 0;
    if (CurrentTab) {
        const std::shared_ptr<TabData> tab = CurrentTab;
        Q_EMIT Fired(tab);
    }
}
