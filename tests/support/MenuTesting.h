// Helpers for tests of menu commands: a window taking part in the menu model with a handler table and an
// enabling layer of its own, a log of the handlers reached, and showing a window as the active one.
#pragma once

#include "framework/MenuWindow.h"

#include <QMainWindow>
#include <QStringList>
#include <QTest>
#include <functional>

class RecordingMenuWindow : public QMainWindow, public MenuWindow {
public:
    explicit RecordingMenuWindow(Qt::WindowFlags flags = {})
        : QMainWindow(nullptr, flags)
    {
    }
    MenuHandlerTable table;
    std::function<void()> enabling;
    MenuHandlerTable& menuHandlers() override { return table; }
    void enableMenuItems() override
    {
        if (enabling)
            enabling();
    }
};

// Binds handlers that write "who:name" into the log and answer as told.
struct MenuCallLog {
    QStringList calls;
    void record(MenuHandlerTable& table, const QString& name, const QString& who, bool answer = true)
    {
        table.AddMenuHandler(name, [this, who, name, answer] {
            calls << who + ":" + name;
            return answer;
        });
    }
};

// Shows the window and makes it the active one; false when the platform did not activate it.
inline bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
