// Where the software update keeps downloads, how long it waits and how much it takes: the download folder,
// the time limits, the size limits and the unzip program. The maker's address and the TLS settings come
// from Service<MakerSiteConnection>. The default is the program's; tests install their own (a scratch
// folder, short limits).
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class UpdateSettings {
public:
    virtual ~UpdateSettings();

    // Empty: the user's download folder.
    QString downloadFolder;
    // How long a request may take to reach the point where its request is sent.
    int checkConnectLimitMs = 3000;
    int downloadConnectLimitMs = 5000;
    // How long a transfer may go without receiving anything once connected.
    int inactivityLimitMs = 30000;
    QString unzipProgram = QStringLiteral("unzip");
    // What the program takes from the network: an update file of at most this many bytes, and an archive
    // that unpacks to at most this many. Limits of the build; tests set smaller ones.
    static constexpr qint64 kMaxDownloadBytes = qint64(512) * 1024 * 1024;
    static constexpr qint64 kMaxUnpackedBytes = qint64(2) * 1024 * 1024 * 1024;
    qint64 maxDownloadBytes = kMaxDownloadBytes;
    qint64 maxUnpackedBytes = kMaxUnpackedBytes;

    // The published version description on the maker's host.
    static QString versionDescriptionUrl();
    // The folder downloads go to (created when missing); "" when there is none.
    QString downloadDirectory() const;

    static std::unique_ptr<UpdateSettings> makeDefault();
};
