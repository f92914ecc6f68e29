// Reading the published version description as served over https: the outcome code and message of each
// kind of reply, and the fields read from it.
#include "support/TestMain.h"
#include "update/MacPADVersionCheckSocket.h"
#include "update/UpdateTestSupport.h"

#include <QSignalSpy>

namespace {

// Wraps a version in a complete plist. Nothing is escaped, so test data containing "&" must
// already be written as "&amp;".
QByteArray description(const QByteArray& version, const QByteArray& more = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>productVersion</key>\n\t<string>"
        + version + "</string>\n" + more + "</dict>\n</plist>\n";
}

// The second address contains an escaped "&", so the rows that use this check decoding as well as
// order.
const QByteArray kThreeUrls = "\t<key>productDownloadURL</key>\n\t<array>\n"
                              "\t\t<string>https://example.org/a.zip</string>\n"
                              "\t\t<string>https://example.org/b.zip?x=1&amp;y=2</string>\n"
                              "\t\t<string>https://example.org/c.zip</string>\n\t</array>\n";

}

// Most replies travel the full path: a local server queues one, CheckVersion() requests it, and
// Finished carries the outcome code while the getters hold the message and fields. Where the
// transport does not matter, tests call readReply() directly with a status and a body, or
// translateEntities() alone. Code 5 means a newer version, 0 means none, 3 means a bad status or a
// body that is not XML, and 4 means XML without a usable version.
class TestVersionDescription : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void reader_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("running");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("urls");

        const QStringList none;
        // The version is lowered in case before it is compared and reported: 1.2B3 becomes 1.2b3,
        // which beats 1.2b2 on the last part, 3 against 2.
        QTest::newRow("newer, upper case") << 200 << description("1.2B3") << "1.2b2" << 5 << "New version found"
                                           << "1.2b3"
                                           << ""
                                           << "" << none;
        QTest::newRow("not newer") << 200 << description("1.0") << "1.0" << 0 << "No new version"
                                   << "1.0"
                                   << ""
                                   << "" << none;
        // A version that is present but empty is no error: it is compared, found not newer, and
        // ends with code 0. Only a missing key or tag gives code 4.
        QTest::newRow("empty version") << 200 << description("") << "1.0" << 0 << "No new version"
                                       << ""
                                       << ""
                                       << "" << none;
        QTest::newRow("no version key") << 200 << QByteArray("<?xml version=\"1.0\"?><plist><dict></dict></plist>")
                                        << "1.0" << 4 << "productVersion tag was not found"
                                        << ""
                                        << ""
                                        << "" << none;
        // The value has to be a string element; an integer after the key is not accepted in its
        // place.
        QTest::newRow("no string after key")
            << 200 << QByteArray("<?xml?><key>productVersion</key><integer>2</integer>") << "1.0" << 4
            << "string key after productVersion tag was not found"
            << ""
            << ""
            << "" << none;
        QTest::newRow("version not closed") << 200 << QByteArray("<?xml?><key>productVersion</key><string>2.0") << "1.0"
                                            << 4 << "The closing tag for the version string was not found"
                                            << ""
                                            << ""
                                            << "" << none;
        QTest::newRow("html page")
            << 200 << QByteArray("<html><body>Moved</body></html>") << "1.0" << 3 << "File was not valid XML"
            << ""
            << ""
            << "" << none;
        // The status is judged before the body, so the valid 9.0 inside is neither offered nor
        // reported, and NewVersion() stays empty.
        QTest::newRow("404 with a valid body")
            << 404 << description("9.0") << "1.0" << 3 << "404 error returned from server"
            << ""
            << ""
            << "" << none;
        QTest::newRow("500 quoting a description")
            << 500 << description("9.0") << "1.0" << 3 << "500 error returned from server"
            << ""
            << ""
            << "" << none;
        // A redirect is treated like any other status that is not 200, and its code appears in the
        // message.
        QTest::newRow("301 is not followed")
            << 301 << description("9.0") << "1.0" << 3 << "301 error returned from server"
            << ""
            << ""
            << "" << none;
        // A byte order mark and white space ahead of the XML declaration are passed over before
        // the test for valid XML.
        QTest::newRow("bom and blank lines first")
            << 200 << QByteArray("\xEF\xBB\xBF\n\n  ") + description("2.0") << "1.0" << 5 << "New version found"
            << "2.0"
            << ""
            << "" << none;
        // Decoding runs once and ignores case: "&LT;" becomes "<", while "&amp;lt;" becomes "&lt;"
        // and is not decoded again. It applies to the version, the notes and the page address
        // alike.
        QTest::newRow("entities") << 200
                                  << description("1.0&amp;1",
                                         "<key>productReleaseNotes</key><string>Fixes &LT;Crash&gt; &amp;lt;ok&quot;"
                                         "</string><key>productPageURL</key><string>https://x/?a=1&amp;b=2</string>")
                                  << "0.9" << 5 << "New version found"
                                  << "1.0&1"
                                  << "Fixes <Crash> &lt;ok\""
                                  << "https://x/?a=1&b=2" << none;
        QTest::newRow("three urls in order")
            << 200 << description("2.0", kThreeUrls) << "1.0" << 5 << "New version found"
            << "2.0"
            << ""
            << ""
            << QStringList { "https://example.org/a.zip", "https://example.org/b.zip?x=1&y=2",
                   "https://example.org/c.zip" };
        // A broken list of addresses costs only the list: the new version is still reported, with
        // no address at all rather than the one that could be read.
        QTest::newRow("array never closed")
            << 200 << description("2.0", "<key>productDownloadURL</key><array><string>https://a/b.zip</string>")
            << "1.0" << 5 << "New version found"
            << "2.0"
            << ""
            << "" << none;
        QTest::newRow("keys in upper case") << 200 << QByteArray("<?xml?><KEY>PRODUCTVERSION</KEY><STRING>3.0</STRING>")
                                            << "1.0" << 5 << "New version found"
                                            << "3.0"
                                            << ""
                                            << "" << none;
    }
    // Runs one row through a real request, then checks that the finished check stays finished.
    void reader()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, running);
        TestHttpsServer server;
        server.installAsMakerSite();
        server.enqueue(status, body);

        MacPADVersionCheckSocket check;
        // The spy is attached before the request starts, so no early signal can be missed.
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.CheckVersion(server.url("/pads/plotweavePAD.plist").toString(), running);
        // The reply is a child of the check while the request runs; it is caught now so that its
        // deletion can be observed below.
        const QPointer<QNetworkReply> reply = check.findChild<QNetworkReply*>();
        QTRY_COMPARE(finished.size(), 1);
        // QTEST compares with the column of that name in the current row, so these columns need no
        // QFETCH.
        QTEST(finished.at(0).at(0).toInt(), "code");
        QTEST(check.ErrorMessage(), "message");
        QTEST(check.NewVersion(), "newVersion");
        QTEST(check.ReleaseNotes(), "notes");
        QTEST(check.ProductPageURL(), "page");
        QFETCH(QStringList, urls);
        QCOMPARE(check.DownloadURLCount(), urls.size());
        for (int i = 0; i < urls.size(); ++i)
            QCOMPARE(check.DownloadURL(i), urls.at(i));
        // An index just past the end, or below zero, gives an empty string rather than an invalid
        // access.
        QCOMPARE(check.DownloadURL(int(urls.size())), QString());
        QCOMPARE(check.DownloadURL(-1), QString());
        // Once the request is over and its reply gone, nothing is left to end the check again.
        QVERIFY(!check.isBusy());
        QTRY_VERIFY(reply.isNull());
        // Counted again after the reply is deleted, because an event from its shutdown could
        // otherwise emit Finished a second time.
        QCOMPARE(finished.size(), 1);
    }

    // Surrounding blanks are trimmed from the digest but its case is kept, unlike that of the
    // version. The addresses are there to show that the two keys do not disturb each other.
    void digestIsReadBesideTheUrls()
    {
        MacPADVersionCheckSocket check;
        check.readReply(
            200, description("2.0", kThreeUrls + "<key>productDownloadSHA256</key><string> AbC123 </string>"));
        QCOMPARE(check.DownloadSHA256(), QStringLiteral("AbC123"));
    }

    // A published version longer than any real one makes the description malformed: a huge one blocked the
    // program while it was compared, and would have been shown and stored as a preference key.
    void anOverlongVersionIsAMalformedDescription_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("newVersion");
        // "2." takes two characters and the ones fill the rest, so this is exactly the longest
        // version still accepted.
        const QByteArray longest = "2." + QByteArray(MacPADVersionCheckSocket::kMaxVersionLength - 2, '1');
        QTest::newRow("at the limit") << longest << 5 << QString::fromLatin1(longest);
        QTest::newRow("one character over") << longest + "b" << 4 << QString();
        QTest::newRow("megabytes of digits and periods") << QByteArray(4 * 1024 * 1024, '.') << 4 << QString();
        // Counted as published, before "&amp;" becomes one character.
        QTest::newRow("entities count as written")
            << "2.0 " + QByteArray(12, 'x') + QByteArray("&amp;").repeated(10) << 4 << QString();
    }
    // Feeds readReply() directly, so no request is made. In the entities row, 4 + 12 + 10 * 5
    // gives 66 characters as published but 4 + 12 + 10 = 26 once decoded, and it is the 66 that
    // must be refused. A refused version leaves NewVersion() empty.
    void anOverlongVersionIsAMalformedDescription()
    {
        QFETCH(QByteArray, version);
        QFETCH(int, code);
        MacPADVersionCheckSocket check;
        QSignalSpy finished(&check, &MacPADVersionCheckSocket::Finished);
        check.readReply(200, description(version));
        // Finished has to be emitted once even for refused input, or whoever waits for the check
        // would never hear of its end.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), code);
        // The row at the limit ends with code 5, so the message about length applies only to the
        // refused ones.
        if (code == 4)
            QCOMPARE(check.ErrorMessage(), QStringLiteral("The version string is too long"));
        QTEST(check.NewVersion(), "newVersion");
    }

    // Only amp, lt, gt and quot are translated, in any case; numeric references and "&apos;" pass
    // through unchanged. The leading "&amp;lt;" comes out as "&lt;", which shows that a result is
    // not translated a second time.
    void translateEntitiesTranslatesFourAndNoMore()
    {
        QCOMPARE(MacPADVersionCheckSocket::translateEntities("&amp;lt; &LT;b&GT; &quot; &#60; &apos;"),
            QStringLiteral("&lt; <b> \" &#60; &apos;"));
    }
};

PW_TEST_MAIN(TestVersionDescription)
#include "tst_VersionDescription.moc"
