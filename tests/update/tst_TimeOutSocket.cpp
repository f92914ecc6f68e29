// The https client and the version check against servers of our own on 127.0.0.1: the connect limit, the
// inactivity limit, the socket codes, refused addresses and checks that nobody holds.
#include "support/TestMain.h"
#include "update/MacPADVersionCheckSocket.h"
#include "update/UpdateTestSupport.h"

#include <QSignalSpy>

using UpdateTest::Response;
using UpdateTest::StallingServer;

namespace {

// Drives the version check, and the https client beneath it, against loopback servers and watches
// the outcome through signal spies. Two kinds of time are involved: network traffic runs in real
// time while QTRY macros turn the event loop, but request limits run on a test clock that moves
// only when a test advances it. Servers, settings and spies are therefore prepared before a
// request starts. Many tests end by flushing what is pending and counting the signals again, which
// catches an outcome reported twice.
const QByteArray kDescription = "<?xml version=\"1.0\"?><plist><dict>"
                                "<key>productVersion</key><string>1.1</string>"
                                "<key>productReleaseNotes</key><string>Better &lt;b&gt;</string>"
                                "<key>productPageURL</key><string>https://example.org/p</string>"
                                "<key>productDownloadURL</key><array><string>https://example.org/u.zip</string></array>"
                                "<key>productDownloadSHA256</key><string>00ff</string>"
                                "</dict></plist>";
const QString kPath = QStringLiteral("/pads/plotweavePAD.plist");

// Longer than every limit of a request.
constexpr int kPastEveryLimit = 60 * 1000;

// What could still follow a request that has ended: the events queued for it and every limit running
// out. An ended request has no limit left running.
bool nothingIsPending()
{
    // Queued work is delivered first, so a limit it starts is included in the count that follows.
    QCoreApplication::sendPostedEvents();
    // The count is read before the clock moves, because advancing would expire a leftover limit
    // and hide it.
    if (TestSupport::timers().running() != 0)
        return false;
    TestSupport::timers().advance(kPastEveryLimit);
    // Delivers what the advance may have queued, so callers can recount their signals straight
    // after this returns.
    QCoreApplication::sendPostedEvents();
    return true;
}

}

// The tests fix the numbers passed to Finished: 1 for a request refused before it starts, 2 for a
// socket error, 3 for the redirect and 5 for a newer version. Time-outs and connections closed by
// the server do not reach Finished at all.
class TestTimeOutSocket : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newVersionFinishesOnceWithTheServedFields()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(200, kDescription);
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        QSignalSpy connected(&check, &TimeOutSocket::Connected);
        check.CheckVersion(server.url(kPath).toString(), "1.0");
        // Nothing has been reported yet, because the reply needs the event loop. Refused addresses
        // differ: they finish inside the call.
        QVERIFY(finished.isEmpty());
        QTRY_COMPARE(finished.size(), 1);
        // The served version 1.1 is newer than the running 1.0, which gives 5.
        QCOMPARE(finished.at(0).at(0).toInt(), 5);
        QCOMPARE(connected.size(), 1);
        QCOMPARE(check.NewVersion(), QStringLiteral("1.1"));
        // The description carries the tag as &lt;b&gt;, and reading the XML turns it back into
        // plain characters.
        QCOMPARE(check.ReleaseNotes(), QStringLiteral("Better <b>"));
        QCOMPARE(check.ProductPageURL(), QStringLiteral("https://example.org/p"));
        QCOMPARE(check.DownloadURL(0), QStringLiteral("https://example.org/u.zip"));
        QCOMPARE(check.DownloadSHA256(), QStringLiteral("00ff"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.at(0).path, kPath.toLatin1());
        QVERIFY(!check.isBusy());
        QVERIFY(nothingIsPending());
        QCOMPARE(finished.size(), 1);
    }

    void refusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty url") << ""
                                   << "1.0"
                                   << "URL was not given";
        // SERVER and PORT are markers the test body fills in, since the server and its port do not
        // exist while the rows are built.
        QTest::newRow("empty version") << "SERVER"
                                       << ""
                                       << "Current version was not given";
        QTest::newRow("http") << "http://127.0.0.1:PORT/pads/plotweavePAD.plist"
                              << "1.0"
                              << "URL is not a secure (https) address";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "1.0"
                              << "URL is not a secure (https) address";
        QTest::newRow("no scheme") << "127.0.0.1/pads/plotweavePAD.plist"
                                   << "1.0"
                                   << "URL is not a secure (https) address";
    }
    void refusedBeforeAnyRequest()
    {
        QFETCH(QString, url);
        QFETCH(QString, running);
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(200, kDescription);
        // SERVER becomes a complete https address, so only the empty version can cause that
        // refusal. Rows without a marker pass through unchanged.
        url.replace("SERVER", server.url(kPath).toString());
        url.replace("PORT", QString::number(server.port()));
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.CheckVersion(url, running);
        QCOMPARE(finished.size(), 1); // before CheckVersion returned
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        // QTEST compares with the current row's value in the named column.
        QTEST(check.ErrorMessage(), "message");
        QVERIFY(!check.isBusy());
        QVERIFY(nothingIsPending());
        // The http row points at this server's real port, so zero connections shows that the
        // address was refused before any attempt.
        QCOMPARE(server.connections, 0);
        QCOMPARE(finished.size(), 1);
    }

    void redirectToHttpIsNotFollowed()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(Response { 301, "", { { "Location", "http://127.0.0.1:1/x.plist" } } });
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.CheckVersion(server.url(kPath).toString(), "1.0");
        QTRY_COMPARE(finished.size(), 1);
        // The answer is 3 and not the 2 of a socket error: the redirect itself ends the check,
        // with no attempt to connect to its target.
        QCOMPARE(finished.at(0).at(0).toInt(), 3);
        QCOMPARE(server.requests.size(), 1);
    }

    void stalledConnectTimesOutOnceAfterTheLimit()
    {
        StallingServer server;
        server.installAsMakerSite();
        MacPADVersionCheckSocket check;
        QSignalSpy timedOut(&check, &TimeOutSocket::TimedOut);
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        QSignalSpy silent(&check, &MacPADVersionCheckSocket::EndedWithoutAnswer);
        QSignalSpy connected(&check, &TimeOutSocket::Connected);
        check.CheckVersion(server.url(kPath), "1.0"); // the check's own limit: 3,000 ms
        // Waits in real time until the server has accepted the connection, so the clock moves
        // while the client is stuck in the handshake.
        QTRY_COMPARE(server.connections, 1);
        // One millisecond short of the limit: 2,999 must leave the check busy, and one more makes
        // 3,000 and ends it.
        TestSupport::timers().advance(2999);
        QVERIFY(timedOut.isEmpty());
        QVERIFY(check.isBusy());
        TestSupport::timers().advance(1);
        // No event loop runs between the advance and this line, so the signal has to come from
        // within the advance.
        QCOMPARE(timedOut.size(), 1);
        // The request is dropped: nothing is left to time out again.
        QVERIFY(!check.isBusy());
        QVERIFY(nothingIsPending());
        QCOMPARE(timedOut.size(), 1);
        QCOMPARE(server.connections, 1);
        // A time-out is closed by EndedWithoutAnswer in place of Finished. A caller listening to
        // Finished alone would not learn that the check is over.
        QCOMPARE(silent.size(), 1);
        QVERIFY(finished.isEmpty());
        QVERIFY(connected.isEmpty());
        QVERIFY(!check.isBusy());
    }

    void connectLimitDoesNotCoverTheReply()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(200, kDescription);
        // Set before the check starts. The Connected handler below advances by exactly this
        // amount, so a connect limit still running at that point would expire there.
        UpdateTest::installSettings().checkConnectLimitMs = 1000;
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        QSignalSpy timedOut(&check, &TimeOutSocket::TimedOut);
        // The reply comes after the connect limit: the time moves past it as soon as the request is sent.
        connect(&check, &TimeOutSocket::Connected, this, [] { TestSupport::timers().advance(1000); });
        check.CheckVersion(server.url(kPath).toString(), "1.0");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 5);
        QVERIFY(timedOut.isEmpty());
    }

    void silentServerHitsTheInactivityLimit()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(Response { 200, "", {}, true });
        UpdateTest::installSettings().inactivityLimitMs = 300;
        MacPADVersionCheckSocket check;
        QSignalSpy timedOut(&check, &TimeOutSocket::TimedOut);
        QSignalSpy connected(&check, &TimeOutSocket::Connected);
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.CheckVersion(server.url(kPath).toString(), "1.0");
        // The inactivity limit is measured once the request is under way, so the clock stays still
        // until Connected arrives. From there 299 ms must pass quietly and the 300th ends the
        // request.
        QTRY_COMPARE(connected.size(), 1);
        TestSupport::timers().advance(299);
        QVERIFY(timedOut.isEmpty());
        TestSupport::timers().advance(1);
        QCOMPARE(timedOut.size(), 1);
        QCOMPARE(connected.size(), 1);
        QVERIFY(finished.isEmpty());
    }

    void failuresWithoutAReply_data()
    {
        // The enum travels as an int, which needs no meta-type declaration, and is cast back in
        // the test body.
        QTest::addColumn<int>("kind");
        QTest::newRow("closed at once") << int(Response::CloseAtOnce);
        QTest::newRow("body shorter than announced") << int(Response::ShortBody);
    }
    void failuresWithoutAReply()
    {
        QFETCH(int, kind);
        TestHttpsServer server;
        server.installAsMakerSite();
        Response broken { 200, kDescription };
        broken.trouble = Response::Trouble(kind);
        // Qt asks once more when a fresh connection closes without a reply.
        server.enqueue(broken);
        server.enqueue(broken);
        MacPADVersionCheckSocket check;
        QSignalSpy error(&check, &TimeOutSocket::Error);
        QSignalSpy silent(&check, &MacPADVersionCheckSocket::EndedWithoutAnswer);
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.CheckVersion(server.url(kPath).toString(), "1.0");
        QTRY_COMPARE(silent.size(), 1);
        QCOMPARE(error.size(), 1);
        // Both rows give the same code: a body cut short counts as a connection closed by the
        // server, even though a reply had begun.
        QCOMPARE(error.at(0).at(0).toInt(), TimeOutSocket::kRemoteClosed);
        QVERIFY(!check.isBusy());
        QVERIFY(nothingIsPending());
        QCOMPARE(error.size(), 1);
        // Unlike a refused connection, which finishes with 2, a closed one ends without an answer.
        QVERIFY(finished.isEmpty());
    }

    void refusedConnectionIsASocketErrorNot102()
    {
        // Nothing listens on this port, so the connection is turned away at once and no limit is
        // needed to end the check.
        const quint16 port = TestHttpsServer::refusedPort();
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        QSignalSpy timedOut(&check, &TimeOutSocket::TimedOut);
        check.CheckVersion(QStringLiteral("https://127.0.0.1:%1/x").arg(port), "1.0");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 2);
        // The message carries the socket code, and 100 is the value pinned for a refused
        // connection in the table at the end.
        QCOMPARE(check.ErrorMessage(), QStringLiteral("Socket error 100"));
        QVERIFY(nothingIsPending());
        QCOMPARE(finished.size(), 1);
        QVERIFY(timedOut.isEmpty());
    }

    void untrustedCertificateFails()
    {
        TestHttpsServer server;
        // Passing false leaves out the trust that installAsMakerSite sets up by passing true, so
        // the same server now fails the handshake.
        TestHttpsServer::installMakerSiteAt(server.port(), false);
        server.enqueue(200, kDescription);
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.CheckVersion(server.url(kPath).toString(), "1.0");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 2);
        // TLS fails before any HTTP is sent, so the queued response is never asked for.
        QVERIFY(server.requests.isEmpty());
    }

    void droppedCheckStillDeliversAndIsFreed()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(200, kDescription);
        QList<int> codes;
        QString version;
        QPointer<MacPADVersionCheckSocket> watch;
        {
            // The check has no parent and no owner here. With setDeleteWhenDone it frees itself
            // after reporting, so nothing else may delete it.
            auto* check = new MacPADVersionCheckSocket();
            check->setDeleteWhenDone(true);
            connect(check, &MacPADVersionCheckSocket::Finished, this, [&codes, &version, check](int code) {
                codes.append(code);
                // The result is copied out inside the handler, while the check is still alive.
                // Reading it after the wait below would touch a deleted object.
                version = check->NewVersion();
            });
            watch = check;
            check->CheckVersion(server.url(kPath).toString(), "1.0");
        }
        // The QPointer clears itself when the check is destroyed. Waiting for that, and not for
        // Finished, covers both the delivery and the release.
        QTRY_VERIFY(watch.isNull());
        QCOMPARE(codes, QList<int> { 5 });
        QCOMPARE(version, QStringLiteral("1.1"));
    }

    void droppedTimedOutCheckIsFreed()
    {
        StallingServer server;
        UpdateTest::installSettings().checkConnectLimitMs = 200;
        QPointer<MacPADVersionCheckSocket> watch = new MacPADVersionCheckSocket();
        watch->setDeleteWhenDone(true);
        QSignalSpy timedOut(watch.data(), &TimeOutSocket::TimedOut);
        watch->CheckVersion(server.url(kPath), "1.0");
        // The clock moves without waiting for a connection, so the limit must already be running
        // when CheckVersion returns.
        TestSupport::timers().advance(200);
        QTRY_VERIFY(watch.isNull());
        // The spy keeps its record after the sender is gone, so the single time-out can still be
        // counted.
        QCOMPARE(timedOut.size(), 1);
    }

    void aSecondGetRestartsTheLimit()
    {
        StallingServer server;
        TimeOutSocket socket;
        QSignalSpy timedOut(&socket, &TimeOutSocket::TimedOut);
        // If this first limit survived the second Get, it would expire 150 ms into the next
        // advance, since 250 and 150 make 400.
        socket.Get(server.url("/a"), QString(), 400);
        TestSupport::timers().advance(250);
        socket.Get(server.url("/b"), QString(), 400);
        // 400 ms from the second Get, not from the first.
        TestSupport::timers().advance(399);
        QVERIFY(timedOut.isEmpty());
        TestSupport::timers().advance(1);
        QCOMPARE(timedOut.size(), 1);
        QVERIFY(nothingIsPending());
        // Counted again because the replaced request must not report a time-out of its own later.
        QCOMPARE(timedOut.size(), 1);
    }

    void noLimitNeverTimesOut()
    {
        StallingServer server;
        TimeOutSocket socket;
        QSignalSpy timedOut(&socket, &TimeOutSocket::TimedOut);
        // A limit of 0 means none: no timer is started, as the running count below shows, and the
        // request stays busy however far the clock moves.
        socket.Get(server.url("/a"), QString(), 0);
        QTRY_COMPARE(server.connections, 1);
        QCOMPARE(TestSupport::timers().running(), 0);
        TestSupport::timers().advance(kPastEveryLimit);
        QVERIFY(timedOut.isEmpty());
        QVERIFY(socket.isBusy());
        // With no limit and a silent server, only Disconnect ends this request, and it does so
        // before returning.
        socket.Disconnect();
        QVERIFY(!socket.isBusy());
    }

    void oversizedPageIsCutOff()
    {
        TestHttpsServer server;
        server.installAsMakerSite();
        // One byte over the cap, the smallest page that must be rejected.
        server.enqueue(200, QByteArray(TimeOutSocket::kMaxPageBytes + 1, 'x'));
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.CheckVersion(server.url(kPath).toString(), "1.0");
        // The body is really transferred, so this waits up to 20 seconds of real time instead of
        // the default 5.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(check.ErrorMessage(), QStringLiteral("Socket error 106"));
    }

    void errorCodesArePinned_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("code");
        // A closed connection and an unknown host have codes of their own. The other three errors,
        // though different in kind, share 100.
        QTest::newRow("remote closed") << int(QNetworkReply::RemoteHostClosedError) << 102;
        QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << 103;
        QTest::newRow("refused") << int(QNetworkReply::ConnectionRefusedError) << 100;
        QTest::newRow("tls") << int(QNetworkReply::SslHandshakeFailedError) << 100;
        QTest::newRow("timeout") << int(QNetworkReply::TimeoutError) << 100;
    }
    void errorCodesArePinned()
    {
        QFETCH(int, error);
        // The mapping is called without a socket object or a server, so the codes are checked
        // apart from how the network behaves.
        QTEST(TimeOutSocket::socketErrorCode(QNetworkReply::NetworkError(error)), "code");
    }
};

PW_TEST_MAIN(TestTimeOutSocket)
#include "tst_TimeOutSocket.moc"
