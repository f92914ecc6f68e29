// Writing a map back into its page: only the map's bytes change, the img that uses it follows the map's
// name and a new picture, and the new markup is written in the page's own encoding.
#include "mapio/PageSaveBack.h"
#include "support/TestMain.h"

namespace {

// The element the canvas writes, with a letter of Latin-1 and one beyond it.
const QString kElement = QStringLiteral("<map name=\"m\">\n\t<area shape=\"rect\" coords=\"8,9,40,30\" "
                                        "href=\"caf\u00e9.html\" alt=\"\u65e5\">\n</map>");
const QByteArray kElementAscii = "<map name=\"m\">\n\t<area shape=\"rect\" coords=\"8,9,40,30\" "
                                 "href=\"caf&#233;.html\" alt=\"&#26085;\">\n</map>";
const QByteArray kElementLatin1 = "<map name=\"m\">\n\t<area shape=\"rect\" coords=\"8,9,40,30\" "
                                  "href=\"caf\xe9.html\" alt=\"&#26085;\">\n</map>";
const QByteArray kElementUtf8 = "<map name=\"m\">\n\t<area shape=\"rect\" coords=\"8,9,40,30\" "
                                "href=\"caf\xc3\xa9.html\" alt=\"\xe6\x97\xa5\">\n</map>";

}

class tst_PageSaveBack : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void onlyTheMapChanges_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("text around the map")
            << QByteArray("<html><head><title>Nav</title></head><body><h1>Hi</h1>\n"
                          "<MAP NAME=\"m\"><area shape=rect coords=\"1,2,3,4\"></MAP>\n"
                          "<img src=\"pics/nav.png\" usemap=\"#m\"><p>after</p></body></html>\n")
            << kElement
            << "<html><head><title>Nav</title></head><body><h1>Hi</h1>\n" + kElementAscii
                + "\n<img src=\"pics/nav.png\" usemap=\"#m\"><p>after</p></body></html>\n";
        QTest::newRow("two maps: the first is the one read")
            << QByteArray("<html><map name=\"m\"><area coords=\"1,2,3,4\"></map>"
                          "<map name=\"n\"><area coords=\"5,6,7,8\"></map></html>")
            << kElement << "<html>" + kElementAscii + "<map name=\"n\"><area coords=\"5,6,7,8\"></map></html>";
        QTest::newRow("unclosed map: through its last area") << QByteArray(
            "<html><map name=\"m\">\n<area coords=\"1,2,3,4\">\n<area coords=\"5,6,7,8\" >\n"
            "<p>tail</p></html>") << kElement << "<html>" + kElementAscii + "\n<p>tail</p></html>";
        QTest::newRow("unclosed map without areas: its start tag") << QByteArray(
            "<html><map name=\"m\"><p>tail</p></html>") << kElement << "<html>" + kElementAscii + "<p>tail</p></html>";
        QTest::newRow("declared Latin-1")
            << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">"
                          "</head><body>Caf\xe9<map name=\"m\"></map></body></html>")
            << kElement
            << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">"
               "</head><body>Caf\xe9"
                + kElementLatin1 + "</body></html>";
        QTest::newRow("bytes that are not UTF-8 are Latin-1") << QByteArray("<html>\xe9<map name=\"m\"></map></html>")
                                                              << kElement << "<html>\xe9" + kElementLatin1 + "</html>";
        QTest::newRow("declared UTF-8") << QByteArray("<html><meta charset = 'utf-8'><map name=\"m\"></map></html>")
                                        << kElement << "<html><meta charset = 'utf-8'>" + kElementUtf8 + "</html>";
        QTest::newRow("undeclared UTF-8 beyond ASCII") << QByteArray("<html>\xc3\xa9<map name=\"m\"></map></html>")
                                                       << kElement << "<html>\xc3\xa9" + kElementUtf8 + "</html>";
        QTest::newRow("another declared encoding: references only")
            << QByteArray("<html><meta charset=\"shift_jis\"><map name=\"m\"></map></html>") << kElement
            << "<html><meta charset=\"shift_jis\">" + kElementAscii + "</html>";
        QTest::newRow("line ends of the page")
            << QByteArray("<html>\r\n<map name=\"m\">\r\n</map>\r\n</html>") << kElement
            << "<html>\r\n" + QByteArray(kElementAscii).replace("\n", "\r\n") + "\r\n</html>";
        QTest::newRow("a renamed map: every img that used it follows")
            << QByteArray("<map name=\"old\"></map><img src=a.png usemap=#old>"
                          "<IMG SRC='b.png' USEMAP = '#OLD'><img usemap=\"#other\">")
            << kElement
            << kElementAscii + "<img src=a.png usemap=\"#m\"><IMG SRC='b.png' USEMAP = '#m'><img usemap=\"#other\">";
        QTest::newRow("a name kept: a reference in other capitals is left alone") << QByteArray(
            "<map name=\"m\"></map><img usemap=\"#M\">") << kElement << kElementAscii + "<img usemap=\"#M\">";
    }
    void onlyTheMapChanges()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, element);
        QFETCH(QByteArray, expected);
        const std::optional<QByteArray> written = PageSaveBack::replaceMap(page, element, std::nullopt);
        QVERIFY(written);
        QCOMPARE(*written, expected);
    }

    void aNewPictureMovesTheImgsSourceAndSize()
    {
        const QByteArray page = "<html><map name=\"m\"></map>\n"
                                "<img alt=\"x\" src=\"pics/nav.png\" width=\"10\" usemap=\"#m\">\n"
                                "<img src=\"logo.png\" width=\"5\" height=\"5\"></html>";
        const std::optional<QByteArray> written
            = PageSaveBack::replaceMap(page, kElement, PageSaveBack::NewPicture { "images/z&amp;1.jpg", 300, 200 });
        QVERIFY(written);
        // No height was stated, so none is added; the img of another picture keeps its own.
        QCOMPARE(*written,
            "<html>" + kElementAscii
                + "\n<img alt=\"x\" src=\"images/z&amp;1.jpg\" width=\"300\" usemap=\"#m\">\n"
                  "<img src=\"logo.png\" width=\"5\" height=\"5\"></html>");
    }

    void aPageWithoutAMapIsNotWritten_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("no map") << QByteArray("<html><img src=\"a.png\"></html>");
        QTest::newRow("a map start tag that never ends") << QByteArray("<html><map name=\"m\"");
        QTest::newRow("empty") << QByteArray();
    }
    void aPageWithoutAMapIsNotWritten()
    {
        QFETCH(QByteArray, page);
        QCOMPARE(PageSaveBack::replaceMap(page, kElement, std::nullopt), std::nullopt);
    }

    void theMapElementOfTheMarkup()
    {
        QCOMPARE(PageSaveBack::mapElementOf(QStringLiteral("<map name=\"a\">\n</map>\n<img src=\"x\">")),
            QStringLiteral("<map name=\"a\">\n</map>"));
    }
};

PW_TEST_MAIN(tst_PageSaveBack)
#include "tst_PageSaveBack.moc"
