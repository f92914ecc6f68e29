// What the software-update tests share besides tests/support/TestHttpsServer: a recording application host,
// download settings aimed at a scratch folder, a server that accepts connections and never completes the
// TLS handshake, closing the update windows, and a tiny zip writer that can make the entries `zip` refuses
// to (absolute names, "..", links).
#pragma once

#include "core/Preferences.h"
#include "framework/Services.h"
#include "support/Fakes.h"
#include "support/TestHttpsServer.h"
#include "support/TestMain.h"
#include "update/SoftwareUpdateHost.h"
#include "update/UpdateSettings.h"
#include "update/WNDCheckNew.h"
#include "update/WNDDownloadUpdate.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

namespace UpdateTest {

using Response = TestHttpsServer::Response;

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

inline UpdateSettings& installSettings(const QString& downloadFolder = QString())
{
    auto settings = std::make_unique<UpdateSettings>();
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

// Each test function starts from recording fakes, empty preferences and a host running version 1.0...
inline RecordingHost& startTest()
{
    TestSupport::installFakes();
    Service<Preferences::Memory>::reset();
    return installHost(QStringLiteral("1.0"));
}

// ...and ends with its windows closed and every service back to its default; false when a window stays.
inline bool finishTest()
{
    const bool closed = closeWindows();
    Services::resetAll();
    Service<Preferences::Memory>::reset();
    return closed;
}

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
    quint16 port() const { return mServer.serverPort(); }
    QString url(const QString& path) const { return QStringLiteral("https://127.0.0.1:%1").arg(port()) + path; }
    // Makes this the maker's site for the checks.
    void installAsMakerSite() const { TestHttpsServer::installMakerSiteAt(port(), true); }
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
            const quint32 size = quint32(e.data.size());
            const quint16 nameSize = quint16(e.name.size());
            // Stored, no flags, a fixed date (1 January 1980).
            out += le32(0x04034b50) + le16(10) + le16(0) + le16(0) + le16(0) + le16(0x21) + le32(crc) + le32(size)
                + le32(size) + le16(nameSize) + le16(0) + e.name + e.data;
            // Made on Unix (3), so the high half of the external attributes is the mode.
            central += le32(0x02014b50) + le16(0x031e) + le16(10) + le16(0) + le16(0) + le16(0) + le16(0x21) + le32(crc)
                + le32(size) + le32(size) + le16(nameSize) + le16(0) + le16(0) + le16(0) + le16(0) + le32(e.mode << 16)
                + le32(offset) + e.name;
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
