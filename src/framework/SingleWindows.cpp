// The slots of the single-instance windows and their closing on reset.
#include "framework/SingleWindows.h"

SingleWindows::~SingleWindows()
{
    closeAll();
}

void SingleWindows::closeAll()
{
    std::vector<QPointer<QWidget>> windows;
    for (auto& [type, window] : mWindows)
        windows.push_back(std::exchange(window, nullptr));
    mWindows.clear();
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        window->hide();
        // A window placed over another (the tip) belongs to that one: it goes at the next turn of the loop.
        if (window->parentWidget())
            window->deleteLater();
        else
            delete window.data();
    }
}

QWidget* SingleWindows::window(std::type_index type) const
{
    for (const auto& [held, window] : mWindows) {
        if (held == type)
            return window;
    }
    return nullptr;
}

void SingleWindows::setWindow(std::type_index type, QWidget* window)
{
    for (auto& [held, slot] : mWindows) {
        if (held == type) {
            slot = window;
            return;
        }
    }
    if (window)
        mWindows.emplace_back(type, window);
}
