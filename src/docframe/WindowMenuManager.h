// The Window menu's window entries and the Minimize and Zoom commands. The entries (one per document
// window, in opening order, after the menu's fixed items) live in the WindowMenuEntries service; each
// menu enabling retitles them, checks the front window's and drops those whose window has closed.
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class WindowMenuWindow;

struct WindowMenuEntry {
    QPointer<QWidget> window; // null for an entry without a window, which goes at the first enabling
    QString text;
    bool enabled = true;
    bool checked = false;
};

class WindowMenuEntries {
public:
    QList<WindowMenuEntry> entries;
    static std::unique_ptr<WindowMenuEntries> makeDefault() { return std::make_unique<WindowMenuEntries>(); }
};

namespace WindowMenuManager {

// Appends an entry for the window, titled with its present title.
void Add(QWidget* window);
// Toggles between the saved frame and the best screen's available area (below a 22-pixel band).
void Zoom(WindowMenuWindow& window);
// Minimizes the window when its minimize button is allowed.
void Minimize(QWidget* window);
// The index of the screen the window is on: among the screens whose full height holds the window's top
// edge, the one it overlaps most horizontally (on a tie the higher index); 0 when none is found.
int32_t FindBestScreen(const QRect& window, const QList<QRect>& screens);
int32_t FindBestScreen(const QWidget& window);

// Each entry's menu enabling: gone windows leave the list, the others show their title, the front one checked.
void EnableMenu();
// Brings the entry's window to the front.
void Choose(int index);
QList<WindowMenuEntry> entries();

}
