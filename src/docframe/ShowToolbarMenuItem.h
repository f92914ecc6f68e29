// View > Show Toolbar: Command-Option-T (Ctrl+Alt+T), enabled only while the front window has a document
// tool bar (a main window's own QToolBar), reading "Hide Toolbar" or "Show Toolbar" by that tool bar's
// visibility; choosing it shows or hides the tool bar.
#pragma once

#include "framework/MenuItem.h"

class QToolBar;
class QWidget;

class ShowToolbarMenuItem : public MenuItem {
    Q_OBJECT
public:
    ShowToolbarMenuItem();

    void EnableMenu() override;
    // Toggles the front window's tool bar; false when there is no window or no tool bar.
    bool Action() override;
    bool hasOwnAction() const override { return true; }

    static bool HasToolbar(QWidget* window);
    // The window's document tool bar, or nullptr.
    static QToolBar* toolbarOf(QWidget* window);

    static QString kShowToolbar();
    static QString kHideToolbar();
};
