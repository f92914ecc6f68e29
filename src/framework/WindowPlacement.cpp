// Window placement on the desktop: the available screen area and tool windows' transient parents.
#include "framework/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

QMargins shownFrameMargins(const QWidget& except)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        if (other == &except || !other->isVisible() || !other->windowHandle())
            continue;
        const QMargins margins = other->windowHandle()->frameMargins();
        if (!margins.isNull())
            return margins;
    }
    return QMargins();
}

}

namespace WindowPlacement {

QRect availableAround(const QRect& rectangle)
{
    QScreen* chosen = QGuiApplication::screenAt(rectangle.center());
    if (!chosen) {
        int best = 0;
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* screen : screens) {
            const QRect common = screen->geometry().intersected(rectangle);
            const int area = common.isEmpty() ? 0 : common.width() * common.height();
            if (area > best) {
                best = area;
                chosen = screen;
            }
        }
    }
    if (!chosen)
        chosen = QGuiApplication::primaryScreen();
    return chosen ? chosen->availableGeometry() : QRect();
}

void keepInsideScreen(QWidget& window)
{
    // A window never placed is left to the window manager, which places new windows on the screen.
    if (!window.isVisible() && !window.testAttribute(Qt::WA_Moved))
        return;
    // Before the first show the window manager has not framed the window yet: the frame of another shown
    // window of the program stands in for its own (the position includes the frame either way).
    QRect frame = window.frameGeometry();
    if (!window.isVisible()) {
        const QMargins margins = shownFrameMargins(window);
        frame = QRect(window.pos(), window.size().grownBy(margins));
    }
    const QRect available = availableAround(frame);
    if (available.isEmpty())
        return;
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        window.move(x, y);
}

void placeBeside(QWidget& tool, const QWidget* document)
{
    const QWidget* documentWindow = document ? document->window() : nullptr;
    if (!documentWindow || !documentWindow->isVisible())
        return;
    const QRect beside = documentWindow->frameGeometry();
    const QSize size = tool.isVisible() ? tool.frameGeometry().size() : tool.size().grownBy(shownFrameMargins(tool));
    const QRect available = availableAround(beside);
    if (available.isEmpty())
        return;
    int x = beside.right() + 1;
    int y = beside.top();
    if (x + size.width() > available.right() + 1) {
        x = beside.left() - size.width();
        if (x < available.left()) {
            x = available.right() + 1 - size.width();
            const auto* main = qobject_cast<const QMainWindow*>(documentWindow);
            if (main && main->centralWidget())
                y = main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
        }
    }
    tool.move(x, y);
    keepInsideScreen(tool);
}

void keepAbove(QWidget& tool, QWidget* document)
{
    if (!document)
        return;
    QWidget* documentWindow = document->window();
    documentWindow->winId(); // makes its native window, which the tool's names
    tool.winId();
    QWindow* handle = tool.windowHandle();
    QWindow* parent = documentWindow->windowHandle();
    if (!handle || !parent || handle->transientParent() == parent)
        return;
    handle->setTransientParent(parent);
    // X11 tells the window manager a transient parent only when the window is shown.
    if (tool.isVisible() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Not isActiveWindow(): a tool window shares the activation of the window it stands over.
        const bool active = QGuiApplication::focusWindow() == handle;
        const bool quiet = tool.testAttribute(Qt::WA_ShowWithoutActivating);
        tool.setAttribute(Qt::WA_ShowWithoutActivating, true);
        const QPoint at = tool.pos();
        tool.hide();
        tool.move(at);
        tool.show();
        tool.setAttribute(Qt::WA_ShowWithoutActivating, quiet);
        // A tool the user was working in gets the focus back from the document that took it at the hide.
        if (active)
            tool.activateWindow();
    }
}

}
