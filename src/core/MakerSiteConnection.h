// How the program reaches the maker's web endpoints: the address of a path on the maker's host (always
// https) and the TLS settings of the connection. The default is the build's host with the system's trusted
// certificates; tests install one that points at a server they start on 127.0.0.1 and trusts its
// certificate. A build without a host reaches no one: available() is false and every address is empty.
#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <memory>

class MakerSiteConnection {
public:
    // The build's host (PW_MAKER_HOST).
    MakerSiteConnection();
    // Another host; an empty one is a build without a maker's site.
    explicit MakerSiteConnection(const QString& host);
    virtual ~MakerSiteConnection();

    // Whether there is a host to talk to. Callers send nothing, and show no address of the site, without.
    virtual bool available() const;
    // The address of the path ("/submitreport.php") on the maker's host; empty without a host.
    virtual QUrl url(const QString& path) const;
    virtual QSslConfiguration sslConfiguration() const;

    static std::unique_ptr<MakerSiteConnection> makeDefault();

private:
    QString mHost;
};
