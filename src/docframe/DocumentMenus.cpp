// The document framework's access to the menu model's items.
#include "docframe/DocumentMenus.h"

#include "framework/MenuModel.h"
#include "framework/Services.h"

namespace DocumentMenus {

// A menu bar without the item (a test's, or one built without that menu) leaves nothing to change.
MenuItem* item(const QString& itemName)
{
    return Service<MenuModel>::get().Child(itemName);
}

void setEnabled(const QString& itemName, bool enabled)
{
    if (MenuItem* found = item(itemName))
        found->setEnabled(enabled);
}

void setText(const QString& itemName, const QString& text)
{
    if (MenuItem* found = item(itemName))
        found->setText(text);
}

void setShortcut(const QString& itemName, const QString& key)
{
    if (MenuItem* found = item(itemName))
        found->setKeyboardShortcut(key);
}

void refresh()
{
    Service<MenuModel>::get().runEnablingPass();
}

QWidget* frontWindow()
{
    return Service<MenuModel>::get().frontWindow();
}

}
