// View > Show Toolbar: Command-Option-T (Ctrl+Alt+T), enabled only while the front window has a document
// tool bar (a main window's own QToolBar), reading "Hide Toolbar" or "Show Toolbar" by that tool bar's
// visibility; choosing it shows or hides the tool bar.
#pragma once

#include "core/LocalizedStrings.h"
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

    // Each text's key and its English text.
    static constexpr LocalizedStrings::Entry kTexts[] = {
        { QT_TRANSLATE_NOOP("Plotweave", "ShowToolbarMenuItem.kShowToolbar"), "Show Toolbar" },
        { QT_TRANSLATE_NOOP("Plotweave", "ShowToolbarMenuItem.kHideToolbar"), "Hide Toolbar" },
    };
    static constexpr LocalizedStrings::Text<kTexts> kShowToolbar { "ShowToolbarMenuItem.kShowToolbar" };
    static constexpr LocalizedStrings::Text<kTexts> kHideToolbar { "ShowToolbarMenuItem.kHideToolbar" };
};
