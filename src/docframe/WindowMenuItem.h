// The Window menu entry of one window: it shows the window's current title, carries the check mark while
// its window is in front, brings the window forward when chosen, and takes itself out of the menu at the
// first enabling after its window has gone (an entry made without a window goes at the first enabling).
#pragma once

#include "framework/MenuItem.h"

#include <QPointer>
#include <QWidget>

class WindowMenuItem : public MenuItem {
    Q_OBJECT
public:
    explicit WindowMenuItem(QWidget* window = nullptr);

    QWidget* window() const { return mWindow; }

    void EnableMenu() override;
    bool Action() override;
    bool hasOwnAction() const override { return true; }

private:
    QPointer<QWidget> mWindow;
};
