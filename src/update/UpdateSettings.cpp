// The program's download and time-limit settings of the software update.
#include "update/UpdateSettings.h"

#include "core/MakerSiteConnection.h"
#include "framework/Services.h"

#include <QDir>
#include <QStandardPaths>

// Supplies the address of the version description and a download folder that exists by the time it
// is returned.
UpdateSettings::~UpdateSettings() = default;

QString UpdateSettings::versionDescriptionUrl()
{
    return Service<MakerSiteConnection>::get().url(QStringLiteral("/pads/plotweavePAD.plist")).toString();
}

QString UpdateSettings::downloadDirectory() const
{
    QString folder = downloadFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // mkpath creates missing parents and also succeeds when the folder is already there, so ""
    // means that no folder was known or it could not be made.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return QDir(folder).absolutePath();
}

std::unique_ptr<UpdateSettings> UpdateSettings::makeDefault()
{
    return std::make_unique<UpdateSettings>();
}
