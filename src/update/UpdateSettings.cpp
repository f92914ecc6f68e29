// The program's network and disk settings of the software update.
#include "update/UpdateSettings.h"

#include "core/MakerSite.h"

#include <QDir>
#include <QStandardPaths>

UpdateSettings::~UpdateSettings() = default;

QString UpdateSettings::versionDescriptionUrl() const
{
    return baseUrl + QStringLiteral("/pads/plotweavePAD.plist");
}

QString UpdateSettings::downloadDirectory() const
{
    QString folder = downloadFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return QDir(folder).absolutePath();
}

std::unique_ptr<UpdateSettings> UpdateSettings::makeDefault()
{
    auto settings = std::make_unique<UpdateSettings>();
    settings->baseUrl = QString::fromLatin1(MakerSite::kBaseUrl);
    return settings;
}
