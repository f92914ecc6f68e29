// The default connection to the maker's host.
#include "core/MakerSiteConnection.h"

#include "core/MakerSite.h"

MakerSiteConnection::~MakerSiteConnection() = default;

QUrl MakerSiteConnection::url(const QString& path) const
{
    return QUrl(QLatin1String(MakerSite::kBaseUrl) + path);
}

QSslConfiguration MakerSiteConnection::sslConfiguration() const
{
    return QSslConfiguration::defaultConfiguration();
}

std::unique_ptr<MakerSiteConnection> MakerSiteConnection::makeDefault()
{
    return std::make_unique<MakerSiteConnection>();
}
