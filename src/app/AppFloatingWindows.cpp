// The floating windows: the media browser beside the inspector behind the lower floors' interface.
#include "app/AppFloatingWindows.h"

#include "framework/Services.h"
#include "inspector/WNDInspector.h"
#include "media/DRWMediaBrowsers.h"
#include "media/MediaBrowser.h"

// Serves the FloatingWindows interface by passing each media browser call straight to
// MediaBrowser's static functions, so this class keeps no state of its own. What it does not
// override comes from InspectorFloatingWindows.
void AppFloatingWindows::install()
{
    Service<FloatingWindows>::install(std::make_unique<AppFloatingWindows>());
}

bool AppFloatingWindows::MediaBrowserVisible() const
{
    return MediaBrowser::IsVisible();
}

void AppFloatingWindows::showMediaBrowser()
{
    MediaBrowser::Show();
}

void AppFloatingWindows::closeMediaBrowser()
{
    MediaBrowser::Hide();
}

void AppFloatingWindows::setMediaBrowserTarget(QWidget* documentWindow)
{
    MediaBrowser::setTarget(documentWindow);
}

QList<QWidget*> AppFloatingWindows::windows() const
{
    // Neither window is created by asking; an entry is null while its window does not exist.
    return { WNDInspector::existing(), DRWMediaBrowsers::existing() };
}
