// Where the program keeps each of its single-instance windows (preferences, About, the tip, feedback, the two
// update windows, the preview, the inspector, the media browser): one slot per window class in one service, so
// every such window is held the same way and `Services::resetAll()` closes and forgets them with the rest.
#pragma once

#include "framework/Services.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class SingleWindows {
public:
    SingleWindows() = default;
    // Closes every window still held.
    ~SingleWindows();
    Q_DISABLE_COPY_MOVE(SingleWindows)

    static std::unique_ptr<SingleWindows> makeDefault() { return std::make_unique<SingleWindows>(); }

    // The window held for class W, or nullptr; never makes one.
    template <typename W> static W* find() { return static_cast<W*>(Service<SingleWindows>::get().window(typeid(W))); }
    // Holds the window as W's one window, in place of the one held before (which is then left alone).
    template <typename W> static W* hold(W* window)
    {
        Service<SingleWindows>::get().setWindow(typeid(W), window);
        return window;
    }
    // Forgets the window when it is the one held for W, so the next ask makes a new one.
    template <typename W> static void release(const W* window)
    {
        if (find<W>() == window)
            Service<SingleWindows>::get().setWindow(typeid(W), nullptr);
    }

    // Closes and forgets every held window at once, without its close handling: nothing is asked or stored.
    void closeAll();

private:
    QWidget* window(std::type_index type) const;
    void setWindow(std::type_index type, QWidget* window);

    std::vector<std::pair<std::type_index, QPointer<QWidget>>> mWindows;
};
