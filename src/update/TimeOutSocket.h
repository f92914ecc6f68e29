// The software update's HTTP client: an asynchronous GET over https into memory or into a file, with a
// limit on how long a request may take to connect (counted from Get until the request has been sent)
// and a limit on how long a connected transfer may receive nothing. Redirections are not followed, and a
// reply of any status arrives as a page (or a downloaded file) with its status, not as an error.
//
// Events: Connected when the request has been sent; TimedOut when a limit ran out (the request has been
// dropped); Error with a socket code (100 the connection could not be made, 102 the server closed the
// connection, 103 the host is unknown, 104 the address is not https, 105 the file could not be written,
// 106 a reply larger than its limit: kMaxPageBytes for a page, the settings' maxDownloadBytes for a
// file); PageReceived or
// DownloadComplete for a reply. Exactly one of TimedOut, Error and the reply ends each request.
//
// A socket made with setDeleteWhenDone(true) owns itself: nothing needs to hold it while its request runs,
// and it deletes itself (deleteLater) after the event that ends its request.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class QSaveFile;
class SingleShotTimer;

using HttpHeaders = QList<QNetworkReply::RawHeaderPair>;

class TimeOutSocket : public QObject {
    Q_OBJECT
public:
    static constexpr int kCouldNotConnect = 100;
    static constexpr int kRemoteClosed = 102;
    static constexpr int kHostNotFound = 103;
    static constexpr int kNotSecure = 104;
    static constexpr int kFileNotWritten = 105;
    static constexpr int kTooLarge = 106;
    // A page is read into memory; a server that sends more than this is cut off instead of filling it.
    static constexpr qint64 kMaxPageBytes = 16 * 1024 * 1024;

    explicit TimeOutSocket(QObject* parent = nullptr);
    ~TimeOutSocket() override;

    // Starts a GET of the url and returns at once. With a file path the body is written to that file,
    // which appears (whole) only for a complete 2xx reply; without one the body arrives in PageReceived.
    // A request in hand is dropped first. ms > 0 arms the connect limit; 0 or less leaves it off.
    void Get(const QString& url, const QString& filePath, int ms);

    // Drops the request in hand without any further event; a partly received file is discarded.
    void Disconnect();
    void Close() { Disconnect(); }

    bool isBusy() const { return !mReply.isNull(); }
    void setDeleteWhenDone(bool deleteWhenDone) { mDeleteWhenDone = deleteWhenDone; }

    // True for an absolute https address with a host: the only kind this client asks.
    static bool isSecureUrl(const QUrl& url);
    // The socket code of a network error of Qt.
    static int socketErrorCode(QNetworkReply::NetworkError error);
    // The value of the header (name compared without case), "" when absent.
    static QByteArray headerValue(const HttpHeaders& headers, const QByteArray& name);

Q_SIGNALS:
    void TimedOut();
    void Connected();
    void Error(int code);
    void PageReceived(const QString& url, int status, const HttpHeaders& headers, const QByteArray& body);
    void DownloadComplete(const QString& url, int status, const HttpHeaders& headers, const QString& file);
    void ReceiveProgress(qint64 received, qint64 total);

protected:
    // The end of a request whose time ran out: drops it, then raises TimedOut.
    virtual void mTimeOut();
    // Called after the event that ended a request; frees a self-owned socket.
    void requestEnded();

private:
    void onRequestSent();
    void onReadyRead();
    void onFinished(QNetworkReply* reply);
    void failRequest(int code);
    void restartInactivityLimit();

    QNetworkAccessManager* mManager;
    QPointer<QNetworkReply> mReply;
    std::unique_ptr<QSaveFile> mFile;
    QString mUrl;
    QString mFilePath;
    QByteArray mBody;
    qint64 mReceived = 0;
    bool mWriteFailed = false;
    bool mDeleteWhenDone = false;
    // On the timer seam, so tests move the limits on with the fake clock.
    std::unique_ptr<SingleShotTimer> MyTimer; // the connect limit of the request in hand
    std::unique_ptr<SingleShotTimer> mInactivity;
};
