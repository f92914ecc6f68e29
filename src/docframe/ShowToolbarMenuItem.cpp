// The View > Show Toolbar item over the front window's QToolBar.
#include "docframe/ShowToolbarMenuItem.h"

#include "docframe/DocumentMenus.h"

#include <QMainWindow>
#include <QToolBar>

ShowToolbarMenuItem::ShowToolbarMenuItem()
{
    setText(kShowToolbar());
}

QToolBar* ShowToolbarMenuItem::toolbarOf(QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main)
        return nullptr;
    return main->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ShowToolbarMenuItem::HasToolbar(QWidget* window)
{
    return toolbarOf(window) != nullptr;
}

void ShowToolbarMenuItem::EnableMenu()
{
    setKeyboardShortcut(QStringLiteral("command-option-T"));
    QToolBar* toolbar = toolbarOf(DocumentMenus::frontWindow());
    setEnabled(toolbar != nullptr);
    // isHidden, not isVisible: the tool bar of a window that is not on screen yet still counts as shown.
    const bool shown = toolbar && !toolbar->isHidden();
    setText(shown ? kHideToolbar() : kShowToolbar());
}

bool ShowToolbarMenuItem::Action()
{
    QToolBar* toolbar = toolbarOf(DocumentMenus::frontWindow());
    if (!toolbar)
        return false;
    toolbar->setVisible(toolbar->isHidden());
    return true;
}
