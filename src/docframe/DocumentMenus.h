// The menu items the document framework enables, retitles and fills, reached by item name (names match
// without regard to case). One place, so the framework's classes do not each know the menu bar.
#pragma once

#include <QString>

namespace DocumentMenus {

void setEnabled(const QString& itemName, bool enabled);
void setText(const QString& itemName, const QString& text);
// The item's Command (Ctrl) key: one character, "" for none.
void setShortcut(const QString& itemName, const QString& key);

}
