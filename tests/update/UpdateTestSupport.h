// What the software-update tests share: a recording application host, settings aimed at a local https
// server, the server itself (QSslServer on 127.0.0.1 with the test-only certificate in tests/data/update),
// a server that accepts connections and never completes the TLS handshake, and a tiny zip writer that can
// make the entries `zip` refuses to (absolute names, "..", links).
#pragma once

#include "framework/Services.h"
#include "update/SoftwareUpdateHost.h"
#include "update/UpdateSettings.h"
#include "update/WNDCheckNew.h"
#include "update/WNDDownloadUpdate.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <array>
#include <memory>

namespace UpdateTest {

inline QString dataPath(const QString& name)
{
    return QStringLiteral(PW_TEST_DATA_DIR "/update/") + name;
}

class RecordingHost final : public SoftwareUpdateHost {
public:
    QString version = QStringLiteral("1.0");
    QStringList revealed;
    QString LongVersion() const override { return version; }
    void reveal(const QString& path) override { revealed.append(path); }
};

// Installs a recording host answering the running version and returns it (owned by the service slot).
inline RecordingHost& installHost(const QString& version = QStringLiteral("1.0"))
{
    auto host = std::make_unique<RecordingHost>();
    host->version = version;
    RecordingHost& ref = *host;
    Service<SoftwareUpdateHost>::install(std::move(host));
    return ref;
}

// The client's TLS settings: the system's, trusting the test certificate too.
inline QSslConfiguration trustingConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslCertificate::fromPath(dataPath(QStringLiteral("test-server.crt"))));
    return configuration;
}

inline UpdateSettings& installSettings(const QString& baseUrl, const QString& downloadFolder = QString())
{
    auto settings = std::make_unique<UpdateSettings>();
    settings->baseUrl = baseUrl;
    settings->ssl = trustingConfiguration();
    settings->downloadFolder = downloadFolder;
    UpdateSettings& ref = *settings;
    Service<UpdateSettings>::install(std::move(settings));
    return ref;
}

// Closes the update windows that are open and waits until they are gone; false when one stays.
inline bool closeWindows()
{
    if (WNDCheckNew* window = WNDCheckNew::existing())
        window->close();
    if (WNDDownloadUpdate* window = WNDDownloadUpdate::existing())
        window->close();
    return QTest::qWaitFor([] { return !WNDCheckNew::existing() && !WNDDownloadUpdate::existing(); });
}

struct Reply {
    enum Kind {
        Normal, // status, headers, body, then close
        CloseAtOnce, // close the connection after reading the request, without a reply
        Silent, // read the request and never answer
        ShortBody, // announce more than the body, send the body, close
        HeadersThenSilent, // headers and the first half of the body, then nothing
    };
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Kind kind = Normal;
    int delayMs = 0; // before answering
};

class LocalHttpsServer {
public:
    LocalHttpsServer()
    {
        QFile keyFile(dataPath(QStringLiteral("test-server.key")));
        keyFile.open(QIODevice::ReadOnly);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(
            QSslCertificate::fromPath(dataPath(QStringLiteral("test-server.crt"))).value(0));
        configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        mServer.setSslConfiguration(configuration);
        QObject::connect(
            &mServer, &QSslServer::startedEncryptionHandshake, &mServer, [this](QSslSocket*) { ++connections; });
        QObject::connect(&mServer, &QTcpServer::pendingConnectionAvailable, &mServer, [this] { acceptAll(); });
        mServer.listen(QHostAddress::LocalHost);
    }
    ~LocalHttpsServer()
    {
        for (const QPointer<QTcpSocket>& socket : std::as_const(mSockets)) {
            if (socket)
                socket->abort();
        }
    }

    QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(mServer.serverPort()); }
    QString url(const QString& path) const { return base() + path; }
    void route(const QString& path, const Reply& reply) { mRoutes.insert(path, reply); }

    QStringList requests; // the paths asked, in order
    int connections = 0;

private:
    void acceptAll()
    {
        while (QTcpSocket* socket = mServer.nextPendingConnection()) {
            mSockets.append(socket);
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
                buffer->clear();
                const QString path = QString::fromLatin1(requestLine.value(1));
                requests.append(path);
                const Reply reply = mRoutes.value(path, Reply { 404, "not here", {}, Reply::Normal });
                if (reply.delayMs > 0)
                    QTimer::singleShot(reply.delayMs, socket, [socket, reply] { answer(socket, reply); });
                else
                    answer(socket, reply);
            });
        }
    }

    static void answer(QTcpSocket* socket, const Reply& reply)
    {
        switch (reply.kind) {
        case Reply::CloseAtOnce:
            socket->disconnectFromHost();
            return;
        case Reply::Silent:
            return;
        default:
            break;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Reply\r\n";
        qsizetype length = reply.body.size();
        if (reply.kind == Reply::ShortBody)
            length += 100;
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (const auto& header : reply.headers)
            head += header.first + ": " + header.second + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (reply.kind == Reply::HeadersThenSilent) {
            socket->write(head + reply.body.left(reply.body.size() / 2));
            socket->flush();
            return;
        }
        socket->write(head + reply.body);
        socket->disconnectFromHost();
    }

    QSslServer mServer;
    QHash<QString, Reply> mRoutes;
    QList<QPointer<QTcpSocket>> mSockets;
};

// Accepts TCP connections and never says a word, so a TLS client waits in its handshake.
class StallingServer {
public:
    StallingServer()
    {
        QObject::connect(&mServer, &QTcpServer::newConnection, &mServer, [this] {
            while (QTcpSocket* socket = mServer.nextPendingConnection()) {
                ++connections;
                mSockets.append(socket);
            }
        });
        mServer.listen(QHostAddress::LocalHost);
    }
    QString url(const QString& path) const
    {
        return QStringLiteral("https://127.0.0.1:%1").arg(mServer.serverPort()) + path;
    }
    int connections = 0;

private:
    QTcpServer mServer;
    QList<QPointer<QTcpSocket>> mSockets;
};

// A zip archive of stored entries; mode is the Unix mode (0100644 a file, 0120777 a link whose data is
// its target, 040755 a folder).
class TinyZip {
public:
    void add(const QByteArray& name, const QByteArray& data, quint32 mode = 0100644)
    {
        mEntries.append({ name, data, mode });
    }

    QByteArray bytes() const
    {
        QByteArray out;
        QByteArray central;
        for (const Entry& e : mEntries) {
            const quint32 offset = quint32(out.size());
            const quint32 crc = crc32(e.data);
            out += le32(0x04034b50) + le16(10) + le16(0) + le16(0) + le16(0) + le16(0x21) + le32(crc)
                + le32(quint32(e.data.size())) + le32(quint32(e.data.size())) + le16(quint16(e.name.size())) + le16(0)
                + e.name + e.data;
            central += le32(0x02014b50) + le16(0x031e) + le16(10) + le16(0) + le16(0) + le16(0) + le16(0x21) + le32(crc)
                + le32(quint32(e.data.size())) + le32(quint32(e.data.size())) + le16(quint16(e.name.size())) + le16(0)
                + le16(0) + le16(0) + le16(0) + le32(e.mode << 16) + le32(offset) + e.name;
        }
        const quint32 centralAt = quint32(out.size());
        out += central;
        out += le32(0x06054b50) + le16(0) + le16(0) + le16(quint16(mEntries.size())) + le16(quint16(mEntries.size()))
            + le32(quint32(central.size())) + le32(centralAt) + le16(0);
        return out;
    }

private:
    struct Entry {
        QByteArray name;
        QByteArray data;
        quint32 mode;
    };
    static QByteArray le16(quint16 v)
    {
        QByteArray bytes;
        bytes.append(char(v & 0xff));
        bytes.append(char(v >> 8));
        return bytes;
    }
    static QByteArray le32(quint32 v) { return le16(quint16(v & 0xffff)) + le16(quint16(v >> 16)); }
    static quint32 crc32(const QByteArray& data)
    {
        quint32 crc = 0xffffffffu;
        for (const char c : data) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }
    QList<Entry> mEntries;
};

}
