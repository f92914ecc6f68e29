// The stand-ins of the floating windows until those are built: nothing is open and nothing can be shown.
#include "app/InspectorLink.h"
#include "app/MediaBrowserLink.h"




namespace {

class NoMediaBrowser final : public MediaBrowserLink {
public:
    bool available() const override { return false; }
    bool visible() const override { return false; }
    void show() override { }
    void close() override { }
    void setTarget(QWidget*) override { }
    QWidget* window() const override { return nullptr; }
};

class NoInspector final : public InspectorLink {
public:
    bool InspectorOpen() const override { return false; }
    QWidget* window() const override { return nullptr; }
};

}

MediaBrowserLink::~MediaBrowserLink() = default;
InspectorLink::~InspectorLink() = default;

std::unique_ptr<MediaBrowserLink> MediaBrowserLink::makeDefault() { return std::make_unique<NoMediaBrowser>(); }
std::unique_ptr<InspectorLink> InspectorLink::makeDefault() { return std::make_unique<NoInspector>(); }
