// Reading a page in its own encoding (byte order mark, the head's meta, an XML declaration, then the bytes), and
// which texts count as HTML pages.
#include "mapio/HTMLPage.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

class tst_HTMLPage : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 \xe2\x82\xac") << QStringLiteral("Caf\u00e9 \u20ac");
        QTest::newRow("Latin-1, as our own exports are")
            << QByteArray("Caf\xe9 <b>") << QStringLiteral("Caf\u00e9 <b>");
        // C3 starts a two-byte character whose second byte is missing. The text is then not UTF-8,
        // and C3 becomes a character of its own.
        QTest::newRow("UTF-8 cut in the middle of a character") << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
        QTest::newRow("a byte order mark is dropped") << QByteArray("\xef\xbb\xbf<html>") << QStringLiteral("<html>");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("declared in a meta charset") << QByteArray("<meta charset=windows-1251>\xcf\xf0")
                                                    << QStringLiteral("<meta charset=windows-1251>\u041f\u0440");
        // In ISO-8859-1 the byte 80 is a control character, in windows-1252 it is the euro sign
        // expected here.
        QTest::newRow("declared in http-equiv, ISO-8859-1 read as windows-1252")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\x80")
            << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\u20ac");
        QTest::newRow("a charset in a comment, a script or the body is no declaration")
            << QByteArray("<!-- <meta charset=koi8-r> --><script>'<meta charset=koi8-r>'</script><body>"
                          "<meta charset=koi8-r>charset=koi8-r \xc3\xa9")
            << QStringLiteral("<!-- <meta charset=koi8-r> --><script>'<meta charset=koi8-r>'</script><body>"
                              "<meta charset=koi8-r>charset=koi8-r \u00e9");
        // With the declared name unknown, the bytes themselves decide, and C3 A9 is valid UTF-8.
        QTest::newRow("an unknown name is passed over")
            << QByteArray("<meta charset=x-nonsense>\xc3\xa9") << QStringLiteral("<meta charset=x-nonsense>\u00e9");
        QTest::newRow("an XML declaration") << QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\x82\xa0")
                                            << QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\u3042");
        // The length has to be given, as a QByteArray made from a plain string ends at its first
        // zero byte. The mark takes 2 bytes and the three characters 2 each, 8 in all.
        QTest::newRow("UTF-16 by its byte order mark") << QByteArray("\xff\xfe<\0a\0>\0", 8) << QStringLiteral("<a>");
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(HTMLPage::decode(bytes), text);
    }

    void readFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The byte E9 before < is not valid UTF-8, so this also shows that readFile decodes as
        // decode does.
        file.write("<html>\xe9</html>");
        file.close();
        QCOMPARE(HTMLPage::readFile(QFileInfo(path)), std::optional<QString>(QStringLiteral("<html>\u00e9</html>")));
        // Failure is an empty optional, which callers can tell from the text of an empty page. A
        // missing file, an empty path, a directory and a device are all refused this way.
        QCOMPARE(HTMLPage::readFile(QFileInfo(dir.filePath(QStringLiteral("missing.html")))), std::nullopt);
        QCOMPARE(HTMLPage::readFile(QFileInfo()), std::nullopt);
        QCOMPARE(HTMLPage::readFile(QFileInfo(dir.path())), std::nullopt);
        QCOMPARE(HTMLPage::readFile(QFileInfo(QStringLiteral("/dev/zero"))), std::nullopt);
    }

    void isHTMLPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("html");
        QTest::newRow("<html>") << "<!DOCTYPE html>\r<html>\r<body>" << true;
        QTest::newRow("<HTML>") << "<HTML><BODY>" << true;
        QTest::newRow("with attributes") << "<html lang=\"en\">" << true;
        QTest::newRow("line end after the name") << "<Html\n lang=en>" << true;
        // A name that merely begins with html does not end the search, so the real tag after it is
        // still found.
        QTest::newRow("a later <html> counts") << "<htmlx> <html>" << true;
        QTest::newRow("another element that begins alike") << "<htmlfoo>" << false;
        // The name must be followed by > or white space. At the end of the text neither comes, so
        // it does not count.
        QTest::newRow("<html at the very end") << "text <html" << false;
        // A map alone does not make a text an HTML page.
        QTest::newRow("no html") << "<body><map name=\"x\"></map></body>" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isHTMLPage()
    {
        QFETCH(QString, text);
        QFETCH(bool, html);
        QCOMPARE(HTMLPage::isHTMLPage(text), html);
    }
};

PW_TEST_MAIN(tst_HTMLPage)
#include "tst_HTMLPage.moc"
