// A small https server on 127.0.0.1 for tests of the program's web posts and downloads. It presents the
// test-only certificate in tests/data/tls, records every request and answers each with the next queued
// response (200 and an empty body when none is queued), which may be late or go wrong on purpose. Clients
// trust it through clientConfiguration().
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QSslConfiguration>
#include <QSslServer>
#include <QUrl>

class QSslSocket;

class TestHttpsServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers = {};
        bool neverAnswer = false; // keep the connection open without a word
        // How the answer goes wrong, for clients that must cope with it.
        enum Trouble {
            NoTrouble,
            CloseAtOnce, // close the connection instead of answering
            ShortBody, // announce more bytes than the body has, send the body, close
            HalfBodyThenSilent, // the head and half the body, then nothing more
            NoLength, // no Content-Length: the body ends where the connection closes
        };
        Trouble trouble = NoTrouble;
        int delayMs = 0; // before answering
    };

    TestHttpsServer();
    ~TestHttpsServer() override;

    bool isListening() const { return mServer.isListening(); }
    quint16 port() const { return mServer.serverPort(); }
    // https://127.0.0.1:<port><path>
    QUrl url(const QString& path) const;

    void enqueue(const Response& response) { mResponses.enqueue(response); }
    void enqueue(int status, const QByteArray& body) { enqueue(Response { status, body, {}, false }); }

    QList<Request> requests;
    int connections = 0; // TLS handshakes begun

    // The client side: the system's settings with the test certificate as the one trusted authority.
    static QSslConfiguration clientConfiguration();
    // Installs a MakerSiteConnection that sends every path of the maker's site to this server.
    void installAsMakerSite() const { installMakerSiteAt(port(), true); }
    // The same for any port on 127.0.0.1; without trust the client keeps only the system's authorities.
    static void installMakerSiteAt(quint16 port, bool trustTestCertificate);
    // A port on 127.0.0.1 where nothing listens, so a connection there is refused.
    static quint16 refusedPort();

private:
    void accept();
    void readFrom(QSslSocket* socket);
    static void answer(QSslSocket* socket, const Response& response);

    QSslServer mServer;
    QQueue<Response> mResponses;
    QMap<QSslSocket*, QByteArray> mPending;
};
