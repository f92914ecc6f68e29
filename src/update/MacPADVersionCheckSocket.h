// One check of the published version description: fetches it, reads the newest version, its notes, its
// page, its download addresses and the download's SHA-256 digest, compares the version with the running
// one, and ends with exactly one Finished(code):
//   0 no new version, 1 a missing or non-https address or a missing running version (raised before
//   CheckVersion returns, no request made), 2 a socket error, 3 a reply that is no description (any
//   status but 200, or no "<?xml"), 4 a description without a readable version, 5 a new version.
// A check whose connection timed out, or whose server closed the connection before a reply, raises no
// Finished but EndedWithoutAnswer, so a check the user asked for can still answer.
#pragma once

#include "update/TimeOutSocket.h"

#include <QStringList>

class MacPADVersionCheckSocket : public TimeOutSocket {
    Q_OBJECT
public:
    explicit MacPADVersionCheckSocket(QObject* parent = nullptr);

    void CheckVersion(const QString& url, const QString& current);

    QString ErrorMessage() const { return pErrorMessage; }
    QString ReleaseNotes() const { return pReleaseNotes; }
    QString NewVersion() const { return pNewVersion; }
    QString ProductPageURL() const { return pProductPageURL; }
    QString DownloadURL(int index) const;
    int DownloadURLCount() const { return int(pDownloadURLs.size()); }
    // The hexadecimal SHA-256 of the first download, "" when the description gives none.
    QString DownloadSHA256() const { return pDownloadSHA256; }

    // Reads a reply as the page-received event delivers it and ends the check with its outcome.
    void readReply(int status, const QByteArray& body);

    // "&lt;", "&gt;", "&quot;" and then "&amp;", ignoring case; nothing else.
    static QString translateEntities(const QString& text);

    // The longest version text a description may publish (before entities are translated); a longer one
    // makes the description malformed.
    static constexpr qsizetype kMaxVersionLength = 64;

    // Version comparison: 1 number, 2 text, 3 period.
    static int getCharType(const QString& text);
    static void splitVersion(const QString& version, QStringList& parts);
    // True when the new version is newer than the current one.
    static bool compareVersion(const QString& newVersion, const QString& currentVersion);

Q_SIGNALS:
    void Finished(int code);
    void EndedWithoutAnswer();

protected:
    void returnError(int code, const QString& message);

private:
    void onError(int code);
    void onTimedOut();
    void readDescription(const QString& text);

    QString pNewVersion;
    QString pCurrentVersion;
    QString pReleaseNotes;
    QString pErrorMessage;
    QString pProductPageURL;
    QStringList pDownloadURLs;
    QString pDownloadSHA256;
};
