// The show/hide command and the browser's shared state.
#include "media/MediaBrowser.h"

#include "docframe/DocumentWindowTracker.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/Services.h"
#include "framework/WindowPlacement.h"
#include "media/DRWMediaBrowsers.h"

namespace MediaBrowser {

bool IsVisible()
{
    return Service<MediaBrowserState>::get().visible;
}

void setVisible(bool visible)
{
    Service<MediaBrowserState>::get().visible = visible;
}

void Show()
{
    // A browser already shown is only brought forward: its list is filled once.
    const bool shown = IsVisible() && DRWMediaBrowsers::existing();
    DRWMediaBrowsers* browser = DRWMediaBrowsers::instance();
    // The front document is the target from the start: a lone document never becomes active again while
    // the browser shows, so waiting for its activation would leave a double-click without a target.
    setTarget(Service<DocumentWindowTracker>::get().front());
    if (shown) {
        browser->show();
        browser->activateWindow();
        return;
    }
    // Hidden and shown again, so that it comes to the front.
    browser->hide();
    browser->show();
    browser->Mode = 1;
    browser->ShowImageBrowserV3();
    setVisible(true);
}

void Hide()
{
    setVisible(false);
    if (DRWMediaBrowsers* browser = DRWMediaBrowsers::existing())
        browser->close();
}

void ShowMediaBrowser()
{
    if (IsVisible())
        Hide();
    else
        Show();
}

QString MenuCaption()
{
    return IsVisible() ? kHideMediaBrowser() : kShowMediaBrowser();
}

void setTarget(QWidget* documentWindow)
{
    if (DRWMediaBrowsers* browser = DRWMediaBrowsers::existing()) {
        browser->MyWin = qobject_cast<WNDDrawWindow*>(documentWindow);
        WindowPlacement::keepAbove(*browser, browser->MyWin);
    }
}

}
