// The Window menu's entries, Minimize, Zoom and the choice of screen.
#include "docframe/WindowMenuManager.h"

#include "docframe/DocumentMenus.h"
#include "docframe/WindowMenuItem.h"
#include "docframe/WindowMenuWindow.h"
#include "platform/macos/CarbonDeclares.h"

#include <QGuiApplication>
#include <QScreen>

namespace WindowMenuManager {

void Add(QWidget* window)
{
    if (MenuItem* menu = DocumentMenus::item(QStringLiteral("WindowMenu")))
        menu->Append(std::make_unique<WindowMenuItem>(window));
}

int32_t FindBestScreen(const QRect& window, const QList<QRect>& screens)
{
    // A single screen is the answer even when the window's top edge lies outside it.
    if (screens.size() == 1)
        return 0;
    int32_t best = 0;
    int64_t bestOverlap = 0;
    // Counting down with the strict > below lets the higher index keep a tie. Take two 1920-wide
    // screens side by side and a window at x 1800, 400 wide: screen 1 overlaps by 2200 - 1920 =
    // 280, screen 0 by 1920 - 1800 = 120, so the result is 1.
    for (qsizetype i = screens.size() - 1; i >= 0; --i) {
        const QRect& s = screens[i];
        const int64_t top = window.y();
        if (!(s.y() <= top && top < int64_t(s.y()) + s.height()))
            continue;
        // Negative when the window lies wholly beside the screen; bestOverlap starts at 0, so such
        // a screen is not chosen.
        const int64_t overlap = std::min<int64_t>(int64_t(s.x()) + s.width(), int64_t(window.x()) + window.width())
            - std::max<int64_t>(s.x(), window.x());
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = int32_t(i);
        }
    }
    return best;
}

int32_t FindBestScreen(const QWidget& window)
{
    QList<QRect> bounds;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        bounds.append(screen->geometry());
    return FindBestScreen(window.geometry(), bounds);
}

void Zoom(WindowMenuWindow& window)
{
    const int32_t index = FindBestScreen(window);
    if (window.IsZoomed) {
        window.setGeometry(window.OldLeft, window.OldTop, window.OldWidth, window.OldHeight);
    } else {
        // geometry() leaves out the frame just as setGeometry does, so the saved numbers restore
        // the window without drift.
        const QRect now = window.geometry();
        window.OldLeft = now.x();
        window.OldTop = now.y();
        window.OldWidth = now.width();
        window.OldHeight = now.height();
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (index >= 0 && index < screens.size()) {
            // The frame, title bar included, fills the area the desktop leaves free; the panels are
            // already outside it and no menu bar sits above the window here.
            const QRect available = screens[index]->availableGeometry();
            const QRect frame = window.frameGeometry();
            // The frame's thickness is taken off each side, since setGeometry places the inside.
            // With a title bar of 28 pixels and borders of 1, the top moves down by 28 and the
            // other sides move in by 1.
            window.setGeometry(available.adjusted(now.left() - frame.left(), now.top() - frame.top(),
                now.right() - frame.right(), now.bottom() - frame.bottom()));
        }
    }
    window.IsZoomed = !window.IsZoomed;
}

void Minimize(QWidget* window)
{
    if (CarbonDeclares::IsWindowCollapsable(window))
        CarbonDeclares::CollapseWindow(window);
}

QList<WindowMenuItem*> entries()
{
    QList<WindowMenuItem*> found;
    if (MenuItem* menu = DocumentMenus::item(QStringLiteral("WindowMenu"))) {
        for (int i = 0; i < menu->Count(); ++i) {
            // The cast skips the menu's fixed items, which are not window entries.
            if (auto* entry = qobject_cast<WindowMenuItem*>(menu->Item(i)))
                found.append(entry);
        }
    }
    return found;
}

}
