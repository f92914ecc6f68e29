// The menu items the document framework enables, retitles and fills, reached by item name in the menu
// model (names match without regard to case). One place, so the framework's classes do not each know the
// menu bar.
#pragma once

#include <QString>

class MenuItem;
class QWidget;

namespace DocumentMenus {

// The item of that name, or nullptr.
MenuItem* item(const QString& itemName);
void setEnabled(const QString& itemName, bool enabled);
void setText(const QString& itemName, const QString& text);
// The item's shortcut in the menu notation ("Cmd+,", "command-option-T"); "" for none.
void setShortcut(const QString& itemName, const QString& key);
// A new enabling pass over the whole bar.
void refresh();
// The window menu commands go to (the active window, or the one behind a floating tool window).
QWidget* frontWindow();

}
