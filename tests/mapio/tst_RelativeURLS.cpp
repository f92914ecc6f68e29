// Addresses in a page: kinds, remote tests, going up, resolving against the page's address (POSIX slash
// paths), and the local file the result names.
#include "mapio/RelativeURLS.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>

// Checks address handling in two stages. Pure text functions classify an address, step up folders
// and join it to a base without touching the disk; then the overloads giving a QFileInfo turn the
// joined text into a local file, decoding escapes on the way. Root-relative and "//" results
// depend on what GoToRoot gives for the base, so the rows of resolve_data and the checks in
// folderSteps have to agree.
class tst_RelativeURLS : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void resolve_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("result");
        // The page's own name is dropped from the base before the address is added, leaving
        // "/Disk/site/" to join to.
        QTest::newRow("a folder below") << "/Disk/site/page.html"
                                        << "images/a.gif"
                                        << "/Disk/site/images/a.gif";
        QTest::newRow("./") << "/Disk/site/page.html"
                            << "./a.gif"
                            << "/Disk/site/a.gif";
        QTest::newRow("../") << "/Disk/site/pages/page.html"
                             << "../images/a.gif"
                             << "/Disk/site/images/a.gif";
        // The base folder is three levels deep, so three steps use up pages, site and Disk and
        // leave the bare "/".
        QTest::newRow("up to the root") << "/Disk/site/pages/page.html"
                                        << "../../../a.gif"
                                        << "/a.gif";
        // Three of the five steps reach the root; the others leave nothing of a local base, so
        // even the leading slash is gone. Compare the remote rows below, where the host survives
        // surplus steps.
        QTest::newRow("past the root the base is empty") << "/Disk/site/pages/page.html"
                                                         << "../../../../../a.gif"
                                                         << "a.gif";
        // GoToRoot gives an empty text for a local path, and the address loses its own leading
        // slash, so the result is no longer absolute.
        QTest::newRow("a local base has no root") << "/Disk/site/page.html"
                                                  << "/images/a.gif"
                                                  << "images/a.gif";
        // With nothing to add, the result is the page's folder with its trailing slash.
        QTest::newRow("empty address") << "/Disk/site/page.html"
                                       << ""
                                       << "/Disk/site/";
        QTest::newRow("a folder base") << "/Disk/site/"
                                       << "a.gif"
                                       << "/Disk/site/a.gif";
        // Only "../" counts as a step up; two dots followed by anything else begin an ordinary
        // name.
        QTest::newRow(".. without a slash stops") << "/Disk/site/page.html"
                                                  << "..a.gif"
                                                  << "/Disk/site/..a.gif";
        // Decoding belongs to GetFolderItemFromURL. Doing it here too would decode twice and turn
        // "%2520" into a space.
        QTest::newRow("%20 is not decoded here") << "/Disk/site/page.html"
                                                 << "my%20pic.gif"
                                                 << "/Disk/site/my%20pic.gif";
        QTest::newRow("remote page") << "http://www.example.com/dir/page.html"
                                     << "a.gif"
                                     << "http://www.example.com/dir/a.gif";
        QTest::newRow("remote ../") << "http://www.example.com/dir/page.html"
                                    << "../a.gif"
                                    << "http://www.example.com/a.gif";
        // The first "../" leaves dir, the second finds the root and changes nothing. The one after
        // "x/" is removed without taking x away, hence "x/a.gif" and not "a.gif".
        QTest::newRow("remote ../ beyond the root drops every ../") << "http://www.example.com/dir/page.html"
                                                                    << "../../x/../a.gif"
                                                                    << "http://www.example.com/x/a.gif";
        QTest::newRow("remote root-relative") << "http://www.example.com/dir/page.html"
                                              << "/img/a.gif"
                                              << "http://www.example.com/img/a.gif";
        // The base gives only its scheme; host and path come from the address.
        QTest::newRow("remote //") << "http://www.example.com/dir/page.html"
                                   << "//cdn.example.org/a.gif"
                                   << "http://cdn.example.org/a.gif";
        // The host follows the last slash here but must not be cut off as if it were a page name;
        // a slash is put between the two instead.
        QTest::newRow("a base that is its own root gets a /") << "http://www.example.com"
                                                              << "a.gif"
                                                              << "http://www.example.com/a.gif";
        QTest::newRow("mailto: is full") << "/Disk/site/page.html"
                                         << "mailto:ann@example.com"
                                         << "mailto:ann@example.com";
        // The scheme is recognised whatever its case, and the address comes back exactly as
        // written.
        QTest::newRow("javascript: is full") << "/Disk/site/page.html"
                                             << "JavaScript:go()"
                                             << "JavaScript:go()";
        QTest::newRow(":// within 10 characters is full") << "/Disk/site/page.html"
                                                          << "https://x.org/a.gif"
                                                          << "https://x.org/a.gif";
        QTest::newRow("www. is full") << "/Disk/site/page.html"
                                      << "WWW.example.com/a.gif"
                                      << "WWW.example.com/a.gif";
        QTest::newRow("file: is full") << "/Disk/site/page.html"
                                       << "file:///Disk/a.gif"
                                       << "file:///Disk/a.gif";
        // The root ends at the first segment that holds a dot. Here that is already "a.b:", so c.d
        // is not taken for the host and the address follows the scheme directly.
        QTest::newRow("a scheme holding a . ends") << "a.b://c.d/e/page.html"
                                                   << "//x/y.gif"
                                                   << "a.b://x/y.gif";
        QTest::newRow("root of a scheme holding a . ends") << "a.b://c.d/e/page.html"
                                                           << "/y.gif"
                                                           << "a.b://y.gif";
    }
    void resolve()
    {
        QFETCH(QString, base);
        QFETCH(QString, relative);
        QFETCH(QString, result);
        QCOMPARE(RelativeURLS::ResolveRelativeURL(relative, base), result);
    }

    // The numbers are a contract with callers that compare them. A scheme is matched without
    // regard to case, as the mailto and file rows show.
    void urlTypeID_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("id");
        QTest::newRow("relative") << "images/a.gif" << 1;
        QTest::newRow("empty") << "" << 1;
        // http shares its number with relative and empty addresses, so this number cannot tell a
        // remote page from a local one; IsRemoteAddress answers that.
        QTest::newRow("http") << "http://x.org" << 1;
        QTest::newRow("mailto") << "MAILTO:a@b" << 2;
        QTest::newRow("javascript") << "javascript:void(0)" << 3;
        QTest::newRow("news") << "news:comp.lang" << 4;
        QTest::newRow("gopher") << "gopher://x" << 5;
        QTest::newRow("ftp") << "ftp://x" << 6;
        QTest::newRow("file") << "File:///a" << 7;
    }
    void urlTypeID()
    {
        QFETCH(QString, url);
        QFETCH(int, id);
        QCOMPARE(RelativeURLS::GetURLTypeID(url), id);
    }

    void remoteAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("remote");
        QTest::newRow("http") << "http://x.org/a" << true;
        QTest::newRow("www.") << "www.x.org" << true;
        // Ten letters come before "://", which puts the mark just out of reach.
        QTest::newRow(":// after 10 characters") << "abcdefghij://x" << false;
        // The mark is near enough to the start, yet a file URL names something local and has to be
        // excluded by its scheme.
        QTest::newRow("file://") << "file:///a" << false;
        QTest::newRow("local") << "/home/a.gif" << false;
    }
    void remoteAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, remote);
        QCOMPARE(RelativeURLS::IsRemoteAddress(url), remote);
    }

    void folderSteps()
    {
        // The name is whatever follows the last slash: nothing when the path ends in one, the
        // whole text when there is none.
        QCOMPARE(RelativeURLS::GetCurrentDirectoryName(QStringLiteral("/a/b/")), QString());
        QCOMPARE(RelativeURLS::GetCurrentDirectoryName(QStringLiteral("/a/b.gif")), QStringLiteral("b.gif"));
        QCOMPARE(RelativeURLS::GetCurrentDirectoryName(QStringLiteral("b.gif")), QStringLiteral("b.gif"));
        // A path ending in a slash loses its last folder, one ending in a name loses just that
        // name, so both of these give "/a/".
        QCOMPARE(RelativeURLS::GoUpDirectory(QStringLiteral("/a/b/")), QStringLiteral("/a/"));
        QCOMPARE(RelativeURLS::GoUpDirectory(QStringLiteral("/a/b.gif")), QStringLiteral("/a/"));
        // A bare scheme is left alone; repeated steps up therefore cannot eat into it.
        QCOMPARE(RelativeURLS::GoUpDirectory(QStringLiteral("http://")), QStringLiteral("http://"));
        QCOMPARE(RelativeURLS::GoUpDirectory(QString()), QString());
        QCOMPARE(
            RelativeURLS::GoToRoot(QStringLiteral("http://www.x.org/a/b/c.html")), QStringLiteral("http://www.x.org/"));
        QCOMPARE(RelativeURLS::GoToRoot(QStringLiteral("www.x.org/a/b")), QStringLiteral("www.x.org/"));
        // localhost has no dot, and neither has any other segment, so the whole address comes
        // back. The local path below has no dot either but gives an empty text: having a scheme
        // makes the difference.
        QCOMPARE(RelativeURLS::GoToRoot(QStringLiteral("http://localhost/a/")), QStringLiteral("http://localhost/a/"));
        QCOMPARE(RelativeURLS::GoToRoot(QStringLiteral("/Disk/site/")), QString());
        QCOMPARE(RelativeURLS::GoToRoot(QStringLiteral("a.b://")), QStringLiteral("a.b://"));
    }

    // Sized so that resolving in time that grows with the square of the address (a search of the rest of the
    // text from every segment) runs for many minutes, past the test's time limit, where a linear resolution
    // takes a fraction of a second. The results are checked, not the clock, so a slow machine cannot fail it.
    void pathologicalAddressesReturnAtOnce_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("root");
        // With this count "/d" repeated makes 400,000 characters and "../" repeated makes 600,000.
        const int n = 200000;
        // There are as many steps as folders, so the base ends exactly at "/". One step more would
        // empty it and give "a.gif" without the slash.
        QTest::newRow("many ../ on a long local base")
            << QStringLiteral("/d").repeated(n) + "/p.html" << QStringLiteral("../").repeated(n) + "a.gif"
            << "/a.gif"
            << "";
        // The address consists of steps alone, so what remains is the host with its slash.
        QTest::newRow("many ../ on a long remote base")
            << "http://www.x.org" + QStringLiteral("/d").repeated(n) + "/p.html" << QStringLiteral("../").repeated(n)
            << "http://www.x.org/"
            << "http://www.x.org/";
        QTest::newRow("many ./") << "/d/p.html" << QStringLiteral("./").repeated(n) << "/d/"
                                 << "";
        // Each segment of this base holds a dot and could end the root; the very first one has to
        // win.
        QTest::newRow("// on a base full of dots") << "a.b://" + QStringLiteral("c.d/").repeated(n) << "//x"
                                                   << "a.b://x"
                                                   << "a.b://";
        // Here the scheme has no dot, so the root runs on to the first a.b and the many equal
        // segments after it are dropped.
        QTest::newRow("/ on a remote base of many segments") << "http://" + QStringLiteral("a.b/").repeated(n) << "/x"
                                                             << "http://a.b/x"
                                                             << "http://a.b/";
    }
    void pathologicalAddressesReturnAtOnce()
    {
        QFETCH(QString, base);
        QFETCH(QString, relative);
        QFETCH(QString, resolved);
        QFETCH(QString, root);
        const QString result = RelativeURLS::ResolveRelativeURL(relative, base);
        // A failure prints no more than the first 80 characters of a result that can be hundreds
        // of thousands long.
        QVERIFY2(result == resolved, qPrintable(result.left(80)));
        QCOMPARE(RelativeURLS::GoToRoot(base), root);
    }

    void folderItemFromURL_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path"); // "" for no item
        QTest::newRow("slash path") << "/home/ann/a.gif"
                                    << "/home/ann/a.gif";
        QTest::newRow("file URL") << "file:///home/ann/a.gif"
                                  << "/home/ann/a.gif";
        QTest::newRow("file URL in capitals") << "FILE:///home/a.gif"
                                              << "/home/a.gif";
        // %C3%A9 is one letter in UTF-8, so the two escapes have to be decoded together as bytes,
        // not one character at a time.
        QTest::newRow("percent escapes decoded") << "/home/my%20pics/caf%C3%A9.gif"
                                                 << "/home/my pics/caf\u00e9.gif";
        QTest::newRow("a colon is an ordinary character") << "/home/a:b.gif"
                                                          << "/home/a:b.gif";
        QTest::newRow("remote") << "http://x.org/a.gif"
                                << "";
        QTest::newRow("www.") << "www.x.org/a.gif"
                              << "";
        // A relative address is refused, since taking it as a path would look it up in the working
        // folder.
        QTest::newRow("not an absolute path") << "images/a.gif"
                                              << "";
        // %00 decodes to a NUL, which no POSIX path can contain, so no item is given.
        QTest::newRow("an escaped NUL") << "/home/a%00b.gif"
                                        << "";
    }
    void folderItemFromURL()
    {
        QFETCH(QString, url);
        QFETCH(QString, path);
        // An item made from nothing has an empty filePath(), which is how the rows with "" express
        // that no file is named.
        QCOMPARE(RelativeURLS::GetFolderItemFromURL(url).filePath(), path);
    }

    // The page's folder: site/pages/page.html, with site/images/my pic.gif and site/a.gif beside it.
    void resolveAgainstPageFile_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("file"); // below the site folder; "" for no item
        QTest::newRow("../") << "../images/my%20pic.gif"
                             << "images/my pic.gif";
        // "./" stays in pages and "../" then leads to site.
        QTest::newRow("./ and %20") << "./../a.gif"
                                    << "a.gif";
        // A local base has no root, so the joined text is not an absolute path and is refused,
        // although site/images does hold a file of that name.
        QTest::newRow("root-relative gives no file") << "/images/my%20pic.gif"
                                                     << "";
        // Sixty steps are meant to exceed the depth of the temporary folder, which is not known
        // beforehand.
        QTest::newRow("too many ../ gives no file") << QStringLiteral("../").repeated(60) + "a.gif"
                                                    << "";
        QTest::newRow("remote gives no file") << "http://x.org/a.gif"
                                              << "";
    }
    void resolveAgainstPageFile()
    {
        QFETCH(QString, relative);
        QFETCH(QString, file);
        // The folder's real name contains a space and the characters "%25". If the page's own path
        // were decoded along with the address, "100%25" would become "100%" and the files would
        // not be found. The X's are replaced by QTemporaryDir to make the name unique.
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/site 100%25-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString site = dir.path();
        QVERIFY(QDir(site).mkpath(QStringLiteral("pages")) && QDir(site).mkpath(QStringLiteral("images")));
        for (const QString& name :
            { QStringLiteral("pages/page.html"), QStringLiteral("images/my pic.gif"), QStringLiteral("a.gif") }) {
            QFile f(site + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QFileInfo page(site + QStringLiteral("/pages/page.html"));
        const QFileInfo found = RelativeURLS::ResolveRelativeURL(relative, page);
        if (file.isEmpty()) {
            // Only existence is tested here, so an empty item and a path leading nowhere both
            // pass.
            QVERIFY2(!found.exists(), qPrintable(found.filePath()));
        } else {
            QVERIFY2(found.exists(), qPrintable(found.filePath()));
            // Canonical paths have links and ".." removed, so the comparison also holds when the
            // temporary folder is reached through a symbolic link.
            QCOMPARE(found.canonicalFilePath(), QFileInfo(site + QLatin1Char('/') + file).canonicalFilePath());
        }
    }

    void missingPageFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("a.gif")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The folder "gone" is never created, so the page and its folder are both missing, while
        // a.gif exists one level above.
        const QFileInfo missing(dir.filePath(QStringLiteral("gone/page.html")));
        // Never resolved against the working folder or taken as a path from the root.
        QVERIFY(RelativeURLS::ResolveRelativeURL(QStringLiteral("a.gif"), missing).filePath().isEmpty());
        // The address is the full path of an existing file, yet a slash path still needs a page to
        // be resolved against.
        QVERIFY(RelativeURLS::ResolveRelativeURL(dir.filePath(QStringLiteral("a.gif")), missing).filePath().isEmpty());
        QVERIFY(RelativeURLS::ResolveRelativeURL(QStringLiteral("a.gif"), QFileInfo()).filePath().isEmpty());
        // A file address stands on its own.
        const QFileInfo byURL = RelativeURLS::ResolveRelativeURL(
            QUrl::fromLocalFile(dir.filePath(QStringLiteral("a.gif"))).toString(), missing);
        // Being a full URL, it gives the file even though the same missing page is passed along.
        QVERIFY(byURL.exists());
    }
};

PW_TEST_MAIN(tst_RelativeURLS)
#include "tst_RelativeURLS.moc"
