// The View > Show Toolbar item over the front window's QToolBar.
#include "docframe/ShowToolbarMenuItem.h"

#include "docframe/DocumentMenus.h"
#include "docframe/DocumentWindow.h"
#include "docframe/DocumentWindowTracker.h"
#include "framework/Services.h"

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

namespace ShowToolbarMenuItem {

namespace {

    const QString kItem = QStringLiteral("ViewShowToolbar");

    QWidget* frontWindow()
    {
        if (DocumentWindow* front = Service<DocumentWindowTracker>::get().front())
            return front;
        return QApplication::activeWindow();
    }

}

QToolBar* toolbarOf(QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main)
        return nullptr;
    return main->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
}

bool HasToolbar(QWidget* window) { return toolbarOf(window) != nullptr; }

void EnableMenu()
{
    DocumentMenus::setShortcut(kItem, QStringLiteral("Ctrl+Alt+T"));
    QWidget* window = frontWindow();
    QToolBar* toolbar = toolbarOf(window);
    DocumentMenus::setEnabled(kItem, toolbar != nullptr);
    // isHidden, not isVisible: a tool bar of a window that is not on screen still counts as shown.
    const bool shown = toolbar && !toolbar->isHidden();
    DocumentMenus::setText(kItem, shown ? QStringLiteral("Hide Toolbar") : QStringLiteral("Show Toolbar"));
}

bool Action()
{
    QToolBar* toolbar = toolbarOf(frontWindow());
    if (!toolbar)
        return false;
    toolbar->setVisible(toolbar->isHidden());
    return true;
}

}
