// The test https server: one request per connection, answered and closed.
#include "support/TestHttpsServer.h"

#include "core/MakerSiteConnection.h"
#include "framework/Services.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

namespace {

// PW_TEST_DATA_DIR is a string literal joined to "/tls/" at compile time, so the files are found
// whatever the working directory. A file that cannot be opened ends the whole run through qFatal,
// so callers need not handle a missing certificate or key.
QByteArray readTlsFile(const char* name)
{
    QFile file(QStringLiteral(PW_TEST_DATA_DIR "/tls/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read the test certificate file %s", name);
    return file.readAll();
}

// The server presents this certificate and clientConfiguration() names the same one as the
// client's authority, so both sides change together when the file does.
QSslCertificate testCertificate()
{
    return QSslCertificate(readTlsFile("localhost.crt"), QSsl::Pem);
}

// A status not listed still gives a valid status line: 503 goes out as "HTTP/1.1 503 Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

QUrl localUrl(quint16 port, const QString& path)
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path));
}

class LocalSite final : public MakerSiteConnection {
public:
    LocalSite(quint16 port, bool trust)
        : mPort(port)
        , mTrust(trust)
    {
    }
    bool available() const override { return true; }
    QUrl url(const QString& path) const override { return localUrl(mPort, path); }
    // Without trust the client gets Qt's default configuration, to which the test certificate has
    // not been added.
    QSslConfiguration sslConfiguration() const override
    {
        return mTrust ? TestHttpsServer::clientConfiguration() : QSslConfiguration::defaultConfiguration();
    }

private:
    quint16 mPort;
    bool mTrust;
};

}

// The TLS settings and both signal handlers are in place before listen(), so the first client
// already finds them.
TestHttpsServer::TestHttpsServer()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(testCertificate());
    config.setPrivateKey(QSslKey(readTlsFile("localhost.key"), QSsl::Rsa, QSsl::Pem));
    // Clients are not asked for a certificate of their own.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    mServer.setSslConfiguration(config);
    connect(&mServer, &QTcpServer::pendingConnectionAvailable, this, &TestHttpsServer::accept);
    // Counted when the handshake starts, so a client that then rejects the certificate raises this
    // number without adding to requests.
    connect(&mServer, &QSslServer::startedEncryptionHandshake, this, [this] { ++connections; });
    // Port 0 lets the system choose a free port; port() tells which one it was.
    mServer.listen(QHostAddress::LocalHost, 0);
}

TestHttpsServer::~TestHttpsServer()
{
    // Sockets still open (an answer never given or still on its way) are deleted with the server after
    // this object's members; their handlers must not run on a server half torn down.
    const QList<QTcpSocket*> sockets = mServer.findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets)
        socket->disconnect(this);
}

QUrl TestHttpsServer::url(const QString& path) const
{
    return localUrl(port(), path);
}

QSslConfiguration TestHttpsServer::clientConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Replaces the list of authorities rather than adding to it, so the system's own are not
    // accepted here.
    config.setCaCertificates({ testCertificate() });
    return config;
}

// The installed service lasts until the services are reset, which a TestCase does around each test
// function, so each function that needs it installs it again.
void TestHttpsServer::installMakerSiteAt(quint16 port, bool trustTestCertificate)
{
    Service<MakerSiteConnection>::install(std::make_unique<LocalSite>(port, trustTestCertificate));
}

// Listens for a moment to be given a free port number, then closes, so that the number is known
// but no longer served.
quint16 TestHttpsServer::refusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TestHttpsServer::accept()
{
    // Takes everything that is queued, not just one connection for each signal.
    while (QTcpSocket* next = mServer.nextPendingConnection()) {
        auto* socket = qobject_cast<QSslSocket*>(next);
        if (!socket)
            continue;
        // An entry in mPending means that the socket's request is not complete yet; readFrom()
        // removes it once it is.
        mPending.insert(socket, QByteArray());
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            mPending.remove(socket);
            // Deleted later because this handler runs inside a signal of the same socket.
            socket->deleteLater();
        });
    }
}

// Runs for each piece of data that arrives and returns early until the head and the whole body are
// there. Only then is the request recorded and the next queued response used up.
void TestHttpsServer::readFrom(QSslSocket* socket)
{
    // The request was already taken; further bytes on the connection are ignored.
    if (!mPending.contains(socket))
        return;
    QByteArray& data = mPending[socket];
    data += socket->readAll();
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    Request request;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // "POST /send HTTP/1.1" gives the method "POST" and the path "/send"; value() yields empty
    // text for a missing part.
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // No Content-Length counts as an empty body. With the head ending at 100 and a length of 20,
    // the request is complete at 124 bytes, 4 of them the blank line's.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (data.size() - headerEnd - 4 < length)
        return;
    request.body = data.mid(headerEnd + 4, length);
    // This ends the life of the reference data, so the body has to be copied out first.
    mPending.remove(socket);
    requests.append(request);

    const Response response = mResponses.isEmpty() ? Response() : mResponses.dequeue();
    if (response.neverAnswer)
        return;
    if (response.trouble == Response::CloseAtOnce) {
        socket->disconnectFromHost();
        return;
    }
    // The socket is the timer's context, so a client that hangs up during the delay cancels the
    // answer along with its socket.
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, [socket, response] { answer(socket, response); });
    else
        answer(socket, response);
}

void TestHttpsServer::answer(QSslSocket* socket, const Response& response)
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        text += name + ": " + value + "\r\n";
    // A body of 20 bytes is announced as 120 for ShortBody, so the client sees the connection
    // close 100 bytes early.
    const qsizetype announced = response.body.size() + (response.trouble == Response::ShortBody ? 100 : 0);
    if (response.trouble != Response::NoLength)
        text += "Content-Length: " + QByteArray::number(announced) + "\r\n";
    text += "Connection: close\r\n\r\n";
    // The announced length is the full one: of a 10-byte body 5 are sent, and the connection stays
    // open while the client waits for the rest.
    if (response.trouble == Response::HalfBodyThenSilent) {
        socket->write(text + response.body.left(response.body.size() / 2));
        return;
    }
    text += response.body;
    socket->write(text);
    // Closes only after the written bytes have gone out.
    socket->disconnectFromHost();
}
