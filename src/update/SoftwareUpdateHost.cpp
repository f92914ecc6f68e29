// The program's own answers to what the software update asks of the application.
#include "update/SoftwareUpdateHost.h"

#include "core/ApplicationFacts.h"
#include "core/FileCommands.h"
#include "framework/Services.h"

#include <QFileInfo>

// Answers mostly by forwarding: the version and the icon are looked up in
// Service<ApplicationFacts> on each call and nothing is cached here, while the display name is
// fixed.
SoftwareUpdateHost::~SoftwareUpdateHost() = default;

QString SoftwareUpdateHost::LongVersion() const
{
    return Service<ApplicationFacts>::get().LongVersion();
}

QString SoftwareUpdateHost::DisplayName() const
{
    // Callers join it to a version with a space, giving for example "Plotweave 0.1".
    return QStringLiteral("Plotweave");
}

AppIconSource* SoftwareUpdateHost::appIcon() const
{
    return Service<ApplicationFacts>::get().AppIcon();
}

void SoftwareUpdateHost::reveal(const QString& path)
{
    FileCommands::RevealInFinder(QFileInfo(path));
}

std::unique_ptr<SoftwareUpdateHost> SoftwareUpdateHost::makeDefault()
{
    return std::make_unique<SoftwareUpdateHost>();
}
