// The stand-ins of the floating windows and the software update until those are built: nothing is open,
// nothing can be shown, no check is made.
#include "app/InspectorLink.h"
#include "app/MediaBrowserLink.h"
#include "app/SoftwareUpdateLink.h"



#include "app/AppLog.h"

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

class NoSoftwareUpdate final : public SoftwareUpdateLink {
public:
    bool available() const override { return false; }
    void startSilentCheck(const QString& descriptionPath, QObject*) override
    {
        qCDebug(lcApp) << "no software update built; not checking" << descriptionPath;
    }
    void checkForUpdate(QObject*) override { }
    QString menuItemText() const override { return QStringLiteral("Check For Update..."); }
};

}

MediaBrowserLink::~MediaBrowserLink() = default;
InspectorLink::~InspectorLink() = default;
SoftwareUpdateLink::~SoftwareUpdateLink() = default;

std::unique_ptr<MediaBrowserLink> MediaBrowserLink::makeDefault() { return std::make_unique<NoMediaBrowser>(); }
std::unique_ptr<InspectorLink> InspectorLink::makeDefault() { return std::make_unique<NoInspector>(); }
std::unique_ptr<SoftwareUpdateLink> SoftwareUpdateLink::makeDefault() { return std::make_unique<NoSoftwareUpdate>(); }
