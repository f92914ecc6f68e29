// The words a failed network request is told in, one sentence for each kind of failure instead of Qt's
// error number.
#include "core/NetworkErrorText.h"
#include "support/TestMain.h"

// Checks NetworkErrorText::text against a table of Qt network errors, one row for each case. The
// _data slot fills the table, and Qt Test then runs the slot of the same name once for each row.
// Each sentence is compared whole, so a changed word or full stop in the wording has to be changed
// here too.
class tst_NetworkErrorText : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void eachFailureHasItsWords_data()
    {
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<QString>("text");
        // Two sentences stand in more than one row and are held once, so that the rows sharing
        // them cannot drift apart.
        const QString timedOut = QStringLiteral("The connection timed out.");
        const QString failed = QStringLiteral("The connection to the server failed.");
        QTest::newRow("host not found")
            << QNetworkReply::HostNotFoundError << QStringLiteral("The server could not be found.");
        QTest::newRow("time-out") << QNetworkReply::TimeoutError << timedOut;
        // A transfer limit that runs out cancels the request.
        QTest::newRow("transfer limit") << QNetworkReply::OperationCanceledError << timedOut;
        QTest::newRow("refused")
            << QNetworkReply::ConnectionRefusedError << QStringLiteral("The server refused the connection.");
        QTest::newRow("closed")
            << QNetworkReply::RemoteHostClosedError << QStringLiteral("The server closed the connection.");
        QTest::newRow("TLS") << QNetworkReply::SslHandshakeFailedError
                             << QStringLiteral("A secure connection to the server could not be made.");
        QTest::newRow("no network")
            << QNetworkReply::TemporaryNetworkFailureError << QStringLiteral("The network is not available.");
        QTest::newRow("proxy")
            << QNetworkReply::ProxyNotFoundError << QStringLiteral("The proxy server could not be used.");
        // An unknown error and a protocol failure both get the general sentence, so the user is
        // told something even where the kind says little.
        QTest::newRow("unknown") << QNetworkReply::UnknownNetworkError << failed;
        QTest::newRow("protocol") << QNetworkReply::ProtocolFailure << failed;
    }
    void eachFailureHasItsWords()
    {
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(QString, text);
        QCOMPARE(NetworkErrorText::text(error), text);
    }
};

PW_TEST_MAIN(tst_NetworkErrorText)
#include "tst_NetworkErrorText.moc"
