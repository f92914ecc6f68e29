// Where and how the software update talks to the network and the disk: the maker's https address, the TLS
// settings, the folder downloads go to, the time limits and the unzip program. The default is the
// program's; tests install their own (their local server's address, its certificate, a scratch folder).
#pragma once

#include <QSslConfiguration>
#include <QString>
#include <memory>

class UpdateSettings {
public:
    virtual ~UpdateSettings();

    // "https://" + host, without a trailing slash.
    QString baseUrl;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // Empty: the user's download folder.
    QString downloadFolder;
    // How long a request may take to reach the point where its request is sent.
    int checkConnectLimitMs = 3000;
    int downloadConnectLimitMs = 5000;
    // How long a transfer may go without receiving anything once connected.
    int inactivityLimitMs = 30000;
    QString unzipProgram = QStringLiteral("unzip");

    // The published version description.
    QString versionDescriptionUrl() const;
    // The folder downloads go to (created when missing); "" when there is none.
    QString downloadDirectory() const;

    static std::unique_ptr<UpdateSettings> makeDefault();
};
