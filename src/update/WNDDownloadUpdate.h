// The download window: fetches the update over https into the user's download folder, with progress and a
// Cancel button, follows redirections (https only, at most 10), and checks the file's SHA-256 against the
// version description before using it. The file is received in a private folder and takes its name in the
// download folder only once verified. A verified zip archive is unpacked into a folder beside it, which is
// then shown, and the archive goes to the trash; any other verified file is shown. An unverified file is
// deleted. Every failure is told to the user and leaves no partly received file. At most one is open.
#pragma once

#include "update/TimeOutSocket.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QProgressBar;
class QTemporaryDir;
class QPushButton;
class ZipUnpacker;
class cAppIcon;

class WNDDownloadUpdate : public QWidget {
    Q_OBJECT
public:
    // The open window, else a new one, built and shown.
    static WNDDownloadUpdate* instance();
    // The open window or nullptr.
    static WNDDownloadUpdate* existing();
    ~WNDDownloadUpdate() override;

    // Starts the download of the address, whose file must have the digest (hexadecimal SHA-256); returns
    // at once. An empty address starts nothing.
    void GetFile(const QString& url, const QString& sha256 = QString());

    // The file the download is put at once verified.
    QString DownloadedFile;

    // "<display name> <kDownload>" and the extension of the address's last path segment when that is
    // 1 to 9 letters and digits; no other text of the address takes part in the name.
    static QString targetFileName(const QString& url);
    static QString urlExtension(const QString& url);

    static constexpr int kMaxRedirects = 10;

    TimeOutSocket* HTTPGetFile;
    ZipUnpacker* ShellExtract;

public Q_SLOTS:
    void HTTPGetFile_ReceiveProgress(qint64 received, qint64 total);
    void HTTPGetFile_DownloadComplete(const QString& url, int status, const HttpHeaders& headers, const QString& file);
    void HTTPGetFile_TimedOut();
    void HTTPGetFile_Error(int code);
    void PushButton1_Action();
    void ShellExtract_Completed(bool ok, const QString& problem);
    void Event_Open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WNDDownloadUpdate();
    void CreateControls();
    void useFile(const QString& file);
    void tell(const QString& message, const QString& explanation);
    void stopEverything();

    cAppIcon* cAppIcon1;
    QProgressBar* PBTransfer;
    QLabel* StaticText1;
    QPushButton* PushButton1;
    QLabel* txtTransfer;

    std::unique_ptr<QTemporaryDir> mPrivateFolder; // while a file is being received
    QString mReceivedFile; // in the private folder
    QString mExpectedSha256;
    int mRedirects = 0;
};
