// The default connection to the maker's host.
#include "core/MakerSiteConnection.h"

#include "core/MakerSite.h"

// Keeps one host name, the build's or a given one, and makes https addresses from it, or an empty
// address when available() is false.
MakerSiteConnection::MakerSiteConnection()
    : MakerSiteConnection(QString::fromUtf8(MakerSite::kHost))
{
}

MakerSiteConnection::MakerSiteConnection(const QString& host)
    : mHost(host)
{
}

MakerSiteConnection::~MakerSiteConnection() = default;

bool MakerSiteConnection::available() const
{
    return !mHost.isEmpty();
}

QUrl MakerSiteConnection::url(const QString& path) const
{
    if (!available())
        return QUrl();
    // Nothing is put between host and path, so the path has to begin with its own slash.
    return QUrl(QStringLiteral("https://") + mHost + path);
}

QSslConfiguration MakerSiteConnection::sslConfiguration() const
{
    return QSslConfiguration::defaultConfiguration();
}

std::unique_ptr<MakerSiteConnection> MakerSiteConnection::makeDefault()
{
    return std::make_unique<MakerSiteConnection>();
}
