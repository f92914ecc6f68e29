// The links to the floating windows: the media browser and the inspector.
#include "app/InspectorLink.h"
#include "app/MediaBrowserLink.h"
#include "inspector/WNDInspector.h"
#include "media/DRWMediaBrowsers.h"
#include "media/MediaBrowser.h"

namespace {

// Supplies the default objects behind MediaBrowserLink and InspectorLink, each call going to the
// static functions of the real windows. The objects hold no state, so it does not matter how many
// exist or when they are destroyed. The makeDefault functions pass ownership to the caller.
class MediaBrowserWindow final : public MediaBrowserLink {
public:
    bool visible() const override { return MediaBrowser::IsVisible(); }
    void show() override { MediaBrowser::Show(); }
    void close() override { MediaBrowser::Hide(); }
    void setTarget(QWidget* documentWindow) override { MediaBrowser::setTarget(documentWindow); }
    QWidget* window() const override { return DRWMediaBrowsers::existing(); }
};

class InspectorWindow final : public InspectorLink {
public:
    bool InspectorOpen() const override { return WNDInspector::InspectorOpen(); }
    QWidget* window() const override { return WNDInspector::existing(); }
};

}

// Defined out of line, so the headers need no more than the declaration.
MediaBrowserLink::~MediaBrowserLink() = default;
InspectorLink::~InspectorLink() = default;

std::unique_ptr<MediaBrowserLink> MediaBrowserLink::makeDefault()
{
    return std::make_unique<MediaBrowserWindow>();
}
std::unique_ptr<InspectorLink> InspectorLink::makeDefault()
{
    return std::make_unique<InspectorWindow>();
}
