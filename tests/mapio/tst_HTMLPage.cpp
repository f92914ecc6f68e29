// Reading a page: UTF-8 with the Latin-1 fallback, and which texts count as HTML pages.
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
        QTest::newRow("UTF-8 cut in the middle of a character") << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
        QTest::newRow("a byte order mark is dropped") << QByteArray("\xef\xbb\xbf<html>") << QStringLiteral("<html>");
        QTest::newRow("empty") << QByteArray() << QString();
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
        file.write("<html>\xe9</html>");
        file.close();
        QCOMPARE(HTMLPage::readFile(QFileInfo(path)), std::optional<QString>(QStringLiteral("<html>\u00e9</html>")));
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
        QTest::newRow("a later <html> counts") << "<htmlx> <html>" << true;
        QTest::newRow("another element that begins alike") << "<htmlfoo>" << false;
        QTest::newRow("<html at the very end") << "text <html" << false;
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
