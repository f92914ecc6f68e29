// The floating windows: the inspector and the media browser behind the lower floors' interface.
#include "app/AppFloatingWindows.h"

#include "controls/tabs/Tabs.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/Services.h"
#include "inspector/WNDInspector.h"
#include "media/DRWMediaBrowsers.h"
#include "media/MediaBrowser.h"

void AppFloatingWindows::install()
{
    Service<FloatingWindows>::install(std::make_unique<AppFloatingWindows>());
}

bool AppFloatingWindows::InspectorOpen() const
{
    return WNDInspector::InspectorOpen();
}

void AppFloatingWindows::SetOwner(QWidget* documentWindow)
{
    WNDInspector::instance()->SetOwner(qobject_cast<WNDDrawWindow*>(documentWindow));
}

void AppFloatingWindows::LoadShape(const std::shared_ptr<sItem>& shape)
{
    WNDInspector::instance()->LoadShape(shape);
}

void AppFloatingWindows::SelectTab(int32_t index)
{
    WNDInspector::instance()->Tabs1->SelectTab(index, true);
}

void AppFloatingWindows::FlushPendingEdit()
{
    if (WNDInspector* inspector = WNDInspector::existing())
        inspector->flushPendingEdit();
}

bool AppFloatingWindows::HasPendingEdit(const QWidget* documentWindow) const
{
    const WNDInspector* inspector = WNDInspector::existing();
    return inspector && inspector->hasPendingEditFor(documentWindow);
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

void AppFloatingWindows::hideAll()
{
    mHiddenForSheet.clear();
    for (QWidget* window : windows()) {
        if (window && window->isVisible()) {
            window->hide();
            mHiddenForSheet.append(window);
        }
    }
}

void AppFloatingWindows::showAll()
{
    for (const QPointer<QWidget>& window : std::as_const(mHiddenForSheet)) {
        if (window)
            window->show();
    }
    mHiddenForSheet.clear();
}

QList<QWidget*> AppFloatingWindows::windows() const
{
    return { WNDInspector::existing(), DRWMediaBrowsers::existing() };
}
