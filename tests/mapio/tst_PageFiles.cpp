// The files around a page saved back: a picture name no file has, and the img's address made to name the
// same file from another folder while every other byte of the page stays.
#include "mapio/PageFiles.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

class tst_PageFiles : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void anAddressNamesTheSameFileFromTheNewFolder_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("moved");
        // The picture is /s/site/pics/a.png. Seen from /s/other that is one step up to /s, then
        // down through site.
        QTest::newRow("into a sibling folder") << QByteArray("pics/a.png") << "/s/site"
                                               << "/s/other" << QByteArray("../site/pics/a.png");
        QTest::newRow("into a folder inside") << QByteArray("a.png") << "/s"
                                              << "/s/x/y" << QByteArray("../../a.png");
        // The step up leaves pages and reaches /s/img/a.png. The new folder /s already holds img,
        // so no step up remains.
        QTest::newRow("up meets down") << QByteArray("../img/a.png") << "/s/pages"
                                       << "/s" << QByteArray("img/a.png");
        QTest::newRow("up and further up") << QByteArray("../img/a.png") << "/s/pages"
                                           << "/s/pages/copy" << QByteArray("../../img/a.png");
        QTest::newRow("a leading ./ goes with the steps") << QByteArray("./a.png") << "/s/a"
                                                          << "/s/b" << QByteArray("../a/a.png");
        // The trailing slash must not make /s/a/ another folder. With nothing to move, the address
        // keeps its odd form instead of being tidied.
        QTest::newRow("the same folder") << QByteArray("./pics/../a.png") << "/s/a"
                                         << "/s/a/" << QByteArray("./pics/../a.png");
        // Folder names have to be encoded to stand in an address: the two UTF-8 bytes of é become
        // %C3%A9, and a bare # would start the fragment and cut the path off.
        QTest::newRow("folder names encoded") << QByteArray("a.png") << QString::fromUtf8("/s/caf\xc3\xa9 & #1")
                                              << "/s/b" << QByteArray("../caf%C3%A9%20%26%20%231/a.png");
        // The path ends at the question mark. The ../ behind it is query text and must not be
        // counted as a step, and the spaces around the address stay.
        QTest::newRow("query, fragment and white space kept") << QByteArray(" a.png?x=../1#f ") << "/s/a"
                                                              << "/s/b" << QByteArray(" ../a/a.png?x=../1#f ");
        QTest::newRow("remote") << QByteArray("http://example.org/a.png") << "/s/a"
                                << "/s/b" << QByteArray("http://example.org/a.png");
        QTest::newRow("another scheme") << QByteArray("data:image/png;base64,AAAA") << "/s/a"
                                        << "/s/b" << QByteArray("data:image/png;base64,AAAA");
        // Resolved against the site's root and not the page's folder, so moving the page does not
        // change what it names.
        QTest::newRow("root-relative") << QByteArray("/img/a.png") << "/s/a"
                                       << "/s/b" << QByteArray("/img/a.png");
        QTest::newRow("scheme-relative") << QByteArray("//cdn.example.org/a.png") << "/s/a"
                                         << "/s/b" << QByteArray("//cdn.example.org/a.png");
        QTest::newRow("empty") << QByteArray() << "/s/a"
                               << "/s/b" << QByteArray();
    }
    void anAddressNamesTheSameFileFromTheNewFolder()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QByteArray, moved);
        QCOMPARE(PageFiles::movedAddress(address, from, to), moved);
    }

    void onlyTheAddressesOfTheMapsImgChange_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray map = "<map name=\"m\"><area coords=\"1,2,3,4\"></map>";
        // The map is m and the img asks for #M, so the names are compared without regard to
        // capitals. The second img has no usemap and keeps its address.
        QTest::newRow("the img that uses the map")
            << "<html><img src=\"a.png\" usemap=\"#M\" width=\"4\">" + map + "<img src=\"b.png\"></html>"
            << "<html><img src=\"../a/a.png\" usemap=\"#M\" width=\"4\">" + map + "<img src=\"b.png\"></html>";
        // Each value keeps its own quoting, single or none, and the > inside the alt text must not
        // be taken for the end of the tag.
        QTest::newRow("every img that uses it, quoted or not")
            << "<html>" + map + "<IMG SRC='a.png' usemap=#m><img alt=\"x>y\" src=b.png usemap=\"#m\"></html>"
            << "<html>" + map + "<IMG SRC='../a/a.png' usemap=#m><img alt=\"x>y\" src=../a/b.png usemap=\"#m\"></html>";
        QTest::newRow("not in comments or scripts")
            << "<html><!-- <img src=\"a.png\" usemap=\"#m\"> --><script>s='<img src=\"a.png\" usemap=\"#m\">'</script>"
                + map + "</html>"
            << "<html><!-- <img src=\"a.png\" usemap=\"#m\"> --><script>s='<img src=\"a.png\" usemap=\"#m\">'</script>"
                + map + "</html>";
        // With a base the browser resolves a.png against that address and not the page's folder,
        // so a rewritten one would name another file.
        QTest::newRow("a base decides")
            << "<html><head><base href=\"http://example.org/\"></head>" + map + "<img src=\"a.png\" usemap=\"#m\">"
            << "<html><head><base href=\"http://example.org/\"></head>" + map + "<img src=\"a.png\" usemap=\"#m\">";
        QTest::newRow("no map") << QByteArray("<html><img src=\"a.png\" usemap=\"#m\"></html>")
                                << QByteArray("<html><img src=\"a.png\" usemap=\"#m\"></html>");
        // The quote is never closed, so there is no complete tag to edit and the bytes are left
        // alone.
        QTest::newRow("an img cut short") << "<html>" + map + "<img src=\"a.png\" usemap=\"#m"
                                          << "<html>" + map + "<img src=\"a.png\" usemap=\"#m";
    }
    void onlyTheAddressesOfTheMapsImgChange()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, expected);
        // From /s/a to /s/b, a plain name such as a.png becomes ../a/a.png.
        QCOMPARE(PageFiles::movePictureAddresses(page, QStringLiteral("/s/a"), QStringLiteral("/s/b")), expected);
    }

    void aPictureNameIsNeverTaken()
    {
        QTemporaryDir folder;
        const QDir dir(folder.path());
        // Cuts just the last ending: plan.v2.html gives plan.v2, to which the picture's ending is
        // added.
        QCOMPARE(PageFiles::claimPictureName(dir, QStringLiteral("plan.v2.html"), QStringLiteral("jpg")),
            QStringLiteral("plan.v2.jpg"));
        // The claim holds the name: the next page of that name gets the next number.
        QVERIFY(QFileInfo(dir.filePath("plan.v2.jpg")).isFile());
        QCOMPARE(PageFiles::claimPictureName(dir, QStringLiteral("plan.v2.html"), QStringLiteral("jpg")),
            QStringLiteral("plan.v2_2.jpg"));
        // A folder or a link of that name, even one that leads nowhere, takes it too.
        QVERIFY(dir.mkdir("a.png"));
        // QFileInfo::exists follows a link and reports false for one that leads nowhere, so the
        // claim has to look at the link itself. Writing through it would create the file nowhere,
        // which is checked below.
        QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("a_2.png")));
        QVERIFY(TestSupport::writeFile(dir.filePath("a_3.png"), "mine"));
        // a.png is a folder, a_2.png a link and a_3.png a file, so the count goes on to 4.
        QCOMPARE(PageFiles::claimPictureName(dir, QStringLiteral("a.html"), QStringLiteral("png")),
            QStringLiteral("a_4.png"));
        QCOMPARE(TestSupport::fileBytes(dir.filePath("a_3.png")), QByteArray("mine"));
        QVERIFY(!QFileInfo::exists(dir.filePath("nowhere")));
        // A page without a name of its own still gives one.
        QCOMPARE(PageFiles::claimPictureName(dir, QStringLiteral(".html"), QStringLiteral("png")),
            QStringLiteral("picture.png"));
        // A folder that is not there gives none.
        QVERIFY(!PageFiles::claimPictureName(
            QDir(dir.filePath("missing")), QStringLiteral("a.html"), QStringLiteral("png")));
    }
};

PW_TEST_MAIN(tst_PageFiles)
#include "tst_PageFiles.moc"
