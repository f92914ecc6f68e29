// A window's entry in the Window menu.
#include "docframe/WindowMenuItem.h"

#include "docframe/DocumentMenus.h"
#include "docframe/DocumentWindow.h"

namespace {

QString titleOf(const QWidget& window)
{
    if (auto* document = qobject_cast<const DocumentWindow*>(&window))
        return document->Title();
    return window.windowTitle();
}

}

WindowMenuItem::WindowMenuItem(QWidget* window)
    : mWindow(window)
{
    if (window)
        setText(titleOf(*window));
}

void WindowMenuItem::EnableMenu()
{
    auto* document = qobject_cast<DocumentWindow*>(mWindow.data());
    // The QPointer reads null once the window is destroyed; a document window that has closed but
    // still exists is caught by hasClosed().
    if (!mWindow || (document && document->hasClosed())) {
        // Remove takes this entry out of the menu that holds it, so no member is used after the
        // call.
        if (Parent())
            Parent()->Remove(this);
        return;
    }
    setText(titleOf(*mWindow));
    setEnabled(true);
    setChecked(DocumentMenus::frontWindow() == mWindow.data());
}

bool WindowMenuItem::Action()
{
    if (mWindow) {
        mWindow->show();
        mWindow->raise();
        mWindow->activateWindow();
    }
    return false;
}
