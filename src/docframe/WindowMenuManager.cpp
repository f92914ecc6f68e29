// The Window menu's entries, Minimize, Zoom and the choice of screen.
#include "docframe/WindowMenuManager.h"

#include "docframe/DocumentWindow.h"
#include "docframe/DocumentWindowTracker.h"
#include "docframe/WindowMenuWindow.h"
#include "framework/Services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace WindowMenuManager {

namespace {

    QList<WindowMenuEntry>& list() { return Service<WindowMenuEntries>::get().entries; }

    QString titleOf(const QWidget& window)
    {
        if (auto* document = qobject_cast<const DocumentWindow*>(&window))
            return document->Title();
        return window.windowTitle();
    }

    bool gone(const WindowMenuEntry& entry)
    {
        if (!entry.window)
            return true;
        auto* document = qobject_cast<DocumentWindow*>(entry.window.data());
        return document && document->hasClosed();
    }

    QWidget* frontWindow()
    {
        if (DocumentWindow* front = Service<DocumentWindowTracker>::get().front())
            return front;
        return QApplication::activeWindow();
    }

}

void Add(QWidget* window)
{
    WindowMenuEntry entry;
    entry.window = window;
    if (window)
        entry.text = titleOf(*window);
    list().append(entry);
}

int32_t FindBestScreen(const QRect& window, const QList<QRect>& screens)
{
    if (screens.size() == 1)
        return 0;
    int32_t best = 0;
    int64_t bestOverlap = 0;
    for (qsizetype i = screens.size() - 1; i >= 0; --i) {
        const QRect& s = screens[i];
        const int64_t top = window.y();
        if (!(s.y() <= top && top < int64_t(s.y()) + s.height()))
            continue;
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
        const QRect now = window.geometry();
        window.OldLeft = now.x();
        window.OldTop = now.y();
        window.OldWidth = now.width();
        window.OldHeight = now.height();
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (index >= 0 && index < screens.size()) {
            const QRect available = screens[index]->availableGeometry();
            window.setGeometry(available.x(), available.y() + 22, available.width(), available.height() - 22);
        }
    }
    window.IsZoomed = !window.IsZoomed;
}

void Minimize(QWidget* window)
{
    if (!window)
        return;
    const Qt::WindowFlags flags = window->windowFlags();
    const bool collapsable = !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMinimizeButtonHint);
    if (collapsable)
        window->showMinimized();
}

void EnableMenu()
{
    QList<WindowMenuEntry>& entries = list();
    QWidget* front = frontWindow();
    for (qsizetype i = 0; i < entries.size();) {
        WindowMenuEntry& entry = entries[i];
        if (gone(entry)) {
            entries.removeAt(i);
            continue;
        }
        entry.text = titleOf(*entry.window);
        entry.enabled = true;
        entry.checked = front && front == entry.window.data();
        ++i;
    }
}

void Choose(int index)
{
    const QList<WindowMenuEntry>& entries = list();
    if (index < 0 || index >= entries.size() || !entries[index].window)
        return;
    QWidget* window = entries[index].window;
    window->show();
    window->raise();
    window->activateWindow();
}

QList<WindowMenuEntry> entries() { return list(); }

}
