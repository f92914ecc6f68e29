// The Window menu's window entries (WindowMenuItem, appended after the menu's fixed items in opening
// order) and the Minimize and Zoom commands with the choice of screen.
#pragma once

#include <QList>
#include <QRect>
#include <cstdint>

class QWidget;
class WindowMenuItem;
class WindowMenuWindow;

namespace WindowMenuManager {

// Appends an entry for the window to the Window menu ("WindowMenu"); nothing when the bar has none.
void Add(QWidget* window);
// Toggles between the saved frame and the best screen's available area (below a 22-pixel band).
void Zoom(WindowMenuWindow& window);
// Minimizes the window when its minimize button is allowed (no window is the nil-object failure).
void Minimize(QWidget* window);
// The index of the screen the window is on: among the screens whose full height holds the window's top
// edge, the one it overlaps most horizontally (on a tie the higher index); 0 when none is found.
int32_t FindBestScreen(const QRect& window, const QList<QRect>& screens);
int32_t FindBestScreen(const QWidget& window);

// The window entries now in the menu, top first.
QList<WindowMenuItem*> entries();

}
