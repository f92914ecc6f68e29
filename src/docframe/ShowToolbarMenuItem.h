// View > Show Toolbar: Command-Option-T (Ctrl+Alt+T), enabled only while the front window has a document
// toolbar (a main window's tool bar), reading "Hide Toolbar" or "Show Toolbar" by that tool bar's
// visibility; choosing it shows or hides the tool bar.
#pragma once

class QToolBar;
class QWidget;

namespace ShowToolbarMenuItem {

// The item's menu enabling: shortcut, enabled state and caption.
void EnableMenu();
// Toggles the front window's tool bar; false when there is no window or no tool bar.
bool Action();
bool HasToolbar(QWidget* window);
// The window's document tool bar, or nullptr.
QToolBar* toolbarOf(QWidget* window);

}
