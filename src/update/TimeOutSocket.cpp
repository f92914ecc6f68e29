// The software update's HTTP client over QNetworkAccessManager.
#include "update/TimeOutSocket.h"

#include "core/MakerSiteConnection.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "update/UpdateSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>
#include <utility>

namespace {

// Errors of the connection itself (Qt's 1..199) as against replies whose HTTP status says what went wrong.
bool isConnectionError(QNetworkReply::NetworkError error)
{
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

}

TimeOutSocket::TimeOutSocket(QObject* parent)
    : QObject(parent)
    , mManager(new QNetworkAccessManager(this))
{
    // A coarse timer may fire 5 % early: a connection made at 2,950 ms of 3,000 must still proceed.
    MyTimer = Seams::timers().newSingleShot([this] { mTimeOut(); }, true);
    mInactivity = Seams::timers().newSingleShot([this] { mTimeOut(); }, false);
}

TimeOutSocket::~TimeOutSocket()
{
    Disconnect();
}

bool TimeOutSocket::isSecureUrl(const QUrl& url)
{
    return url.isValid() && url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0
        && !url.host().isEmpty();
}

int TimeOutSocket::socketErrorCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
        return kRemoteClosed;
    case QNetworkReply::HostNotFoundError:
        return kHostNotFound;
    default:
        // Refused, TLS failures and the rest: the connection could not be made. Never 102, which the
        // version check passes over in silence.
        return kCouldNotConnect;
    }
}

QByteArray TimeOutSocket::headerValue(const HttpHeaders& headers, const QByteArray& name)
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

void TimeOutSocket::Get(const QString& url, const QString& filePath, int ms)
{
    Disconnect();
    mUrl = url;
    mFilePath = filePath;
    const QUrl address(url);
    if (!isSecureUrl(address)) {
        Q_EMIT Error(kNotSecure);
        requestEnded();
        return;
    }
    if (!filePath.isEmpty()) {
        // Received into a temporary file beside the target, which takes the target's name only when the
        // whole body of a successful reply is in: no half-written file is ever left under that name.
        mFile = std::make_unique<QSaveFile>(filePath);
        if (!mFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            mFile.reset();
            Q_EMIT Error(kFileNotWritten);
            requestEnded();
            return;
        }
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Without compression the Content-Length counts the bytes we receive, so a short body shows.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setSslConfiguration(Service<MakerSiteConnection>::get().sslConfiguration());

    QNetworkReply* reply = mManager->get(request);
    mReply = reply;
    connect(reply, &QNetworkReply::requestSent, this, &TimeOutSocket::onRequestSent);
    connect(reply, &QNetworkReply::readyRead, this, &TimeOutSocket::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    if (ms > 0)
        MyTimer->start(ms);
}

void TimeOutSocket::Disconnect()
{
    MyTimer->stop();
    mInactivity->stop();
    if (QNetworkReply* reply = mReply) {
        mReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (mFile) {
        mFile->cancelWriting();
        mFile.reset();
    }
    mBody.clear();
    mReceived = 0;
    mWriteFailed = false;
}

void TimeOutSocket::onRequestSent()
{
    MyTimer->stop();
    restartInactivityLimit();
    Q_EMIT Connected();
}

void TimeOutSocket::restartInactivityLimit()
{
    const int limit = Service<UpdateSettings>::get().inactivityLimitMs;
    if (limit > 0)
        mInactivity->start(limit);
}

void TimeOutSocket::onReadyRead()
{
    if (!mReply)
        return;
    restartInactivityLimit();
    // A reply that announces more than the limit is refused before its body is taken in; one that does
    // not say (or says less) is cut off when its bytes pass the limit.
    const qint64 limit = mFile ? Service<UpdateSettings>::get().maxDownloadBytes : kMaxPageBytes;
    const QVariant total = mReply->header(QNetworkRequest::ContentLengthHeader);
    if (total.isValid() && total.toLongLong() > limit) {
        failRequest(kTooLarge);
        return;
    }
    const QByteArray data = mReply->read(limit - mReceived + 1);
    if (data.isEmpty())
        return;
    mReceived += data.size();
    if (mReceived > limit) {
        failRequest(kTooLarge);
        return;
    }
    if (!mFile)
        mBody += data;
    else if (!mWriteFailed && mFile->write(data) != data.size())
        mWriteFailed = true;
    // Counted here rather than by Qt's progress signal, which holds back reports that come close together.
    Q_EMIT ReceiveProgress(mReceived, total.isValid() ? total.toLongLong() : -1);
}

void TimeOutSocket::onFinished(QNetworkReply* reply)
{
    if (reply != mReply)
        return;
    onReadyRead();
    if (reply != mReply)
        return; // the last data ended the request, or a progress handler dropped it
    MyTimer->stop();
    mInactivity->stop();
    mReply = nullptr;
    reply->deleteLater();

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isConnectionError(error) || !status.isValid() || error == QNetworkReply::ProtocolFailure) {
        failRequest(socketErrorCode(error));
        return;
    }
    const HttpHeaders headers = reply->rawHeaderPairs();
    bool lengthOk = false;
    const qint64 announced = headerValue(headers, "Content-Length").trimmed().toLongLong(&lengthOk);
    if (lengthOk && mReceived < announced) {
        failRequest(kRemoteClosed);
        return;
    }

    const int code = status.toInt();
    if (!mFile) {
        const QByteArray body = std::exchange(mBody, QByteArray());
        mReceived = 0;
        Q_EMIT PageReceived(mUrl, code, headers, body);
        requestEnded();
        return;
    }
    QString file;
    if (code >= 200 && code < 300) {
        if (mWriteFailed || !mFile->commit()) {
            failRequest(kFileNotWritten);
            return;
        }
        file = mFilePath;
    } else {
        mFile->cancelWriting();
    }
    mFile.reset();
    mReceived = 0;
    Q_EMIT DownloadComplete(mUrl, code, headers, file);
    requestEnded();
}

void TimeOutSocket::failRequest(int code)
{
    Disconnect();
    Q_EMIT Error(code);
    requestEnded();
}

void TimeOutSocket::mTimeOut()
{
    Disconnect();
    Q_EMIT TimedOut();
    requestEnded();
}

void TimeOutSocket::requestEnded()
{
    if (mDeleteWhenDone && !isBusy())
        deleteLater();
}
