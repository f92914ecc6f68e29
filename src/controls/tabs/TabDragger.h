// Watches drags over the tab strip and arms the dwell timer while the pointer stays over one tab, so
// that resting a drag over a tab brings its page forward before the drop.
#pragma once

#include "controls/tabs/TabData.h"

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <memory>

class DragTimer;
class Tabs;

class TabDragger : public QObject {
    Q_OBJECT
public:
    // Drag tracking messages; only the in-window one moves the switch.
    enum Message : int32_t { EnterWindow = 2, InWindow = 3, LeaveWindow = 4 };

    explicit TabDragger(QObject* parent = nullptr);

    // Starts watching drags over the strip. Always succeeds here.
    bool AttachWindow(Tabs* strip);

    // One tracking message with the pointer's global position. True when it was handled (an in-window
    // message over the visible strip).
    bool Dragging(int32_t message, const QPoint& globalPointer);

    Tabs* TabBar = nullptr; // the strip that owns this tracker; not owned
    std::shared_ptr<TabData> CurrentTab;
    std::shared_ptr<TabData> LastTab;
    DragTimer* MyTimer = nullptr; // a child object

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
