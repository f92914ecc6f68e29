// The links to the floating windows: the media browser, and the inspector's stand-in until it is built
// (no inspector is open).
#include "app/InspectorLink.h"
#include "app/MediaBrowserLink.h"
#include "media/DRWMediaBrowsers.h"
#include "media/MediaBrowser.h"

namespace {

class MediaBrowserWindow final : public MediaBrowserLink {
public:
    bool visible() const override { return MediaBrowser::IsVisible(); }
    void show() override { MediaBrowser::Show(); }
    void close() override { MediaBrowser::Hide(); }
    void setTarget(QWidget* documentWindow) override { MediaBrowser::setTarget(documentWindow); }
    QWidget* window() const override { return DRWMediaBrowsers::existing(); }
};

class NoInspector final : public InspectorLink {
public:
    bool InspectorOpen() const override { return false; }
    QWidget* window() const override { return nullptr; }
};

}

MediaBrowserLink::~MediaBrowserLink() = default;
InspectorLink::~InspectorLink() = default;

std::unique_ptr<MediaBrowserLink> MediaBrowserLink::makeDefault() { return std::make_unique<MediaBrowserWindow>(); }
std::unique_ptr<InspectorLink> InspectorLink::makeDefault() { return std::make_unique<NoInspector>(); }
