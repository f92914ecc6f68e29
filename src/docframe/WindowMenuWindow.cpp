// Window menu entry, Minimize and Zoom for a document window.
#include "docframe/WindowMenuWindow.h"

#include "docframe/DocumentMenus.h"
#include "docframe/WindowMenuManager.h"

WindowMenuWindow::WindowMenuWindow(QWidget* parent)
    : DocumentWindow(parent)
{
    menuHandlers().AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return _WindowMinimize_Action(); });
    menuHandlers().AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return _WindowZoom_Action(); });
}

bool WindowMenuWindow::_WindowMinimize_Action()
{
    WindowMenuManager::Minimize(this);
    return false;
}

bool WindowMenuWindow::_WindowZoom_Action()
{
    WindowMenuManager::Zoom(*this);
    return false;
}

bool WindowMenuWindow::ZoomIcon() const
{
    const Qt::WindowFlags flags = windowFlags();
    // With CustomizeWindowHint Qt drops its default title bar buttons, so the maximize button must
    // be asked for by its own flag; without the hint the defaults stand.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

void WindowMenuWindow::DocumentEnableMenuItems()
{
    DocumentMenus::setEnabled(QStringLiteral("WindowMinimize"), true);
    DocumentMenus::setEnabled(QStringLiteral("WindowZoom"), ZoomIcon());
    // Runs last, so the layer below can still change the state of the two items set above.
    WindowMenuEnableMenuItems();
}

void WindowMenuWindow::DocumentOpen()
{
    // The entry is added before the hook runs, so a subclass opening in WindowMenuOpen already
    // finds itself in the Window menu.
    WindowMenuManager::Add(this);
    WindowMenuOpen();
}

void WindowMenuWindow::WindowMenuEnableMenuItems() { }
void WindowMenuWindow::WindowMenuOpen() { }
