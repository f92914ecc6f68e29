// How the program reaches the maker's web endpoints: the address of a path on the maker's host (always
// https) and the TLS settings of the connection. The default is the build's host with the system's trusted
// certificates; tests install one that points at a server they start on 127.0.0.1 and trusts its
// certificate.
#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <memory>

class MakerSiteConnection {
public:
    virtual ~MakerSiteConnection();

    // The address of the path ("/submitreport.php") on the maker's host.
    virtual QUrl url(const QString& path) const;
    virtual QSslConfiguration sslConfiguration() const;

    static std::unique_ptr<MakerSiteConnection> makeDefault();
};
