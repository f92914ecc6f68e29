// Relative links from the web-site folder to a chosen file, in a real folder tree.
#include "mapio/RelativePath.h"
#include "support/TestMain.h"

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>

// Builds a small folder tree on disk once, then asks CreateRelativePath for the link from one item
// of it to another and compares the text. The table rows name both ends relative to the temporary
// folder and item() completes them, so no result depends on where that folder lies. The last test
// leaves the tree and expects a whole file URL for a target on another mount.
class tst_RelativePath : public TestSupport::TestCase {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Rows are written without a leading slash because it is added here: "site" becomes the
    // temporary path followed by "/site".
    QFileInfo item(const QString& relative) const { return QFileInfo(m_dir.path() + QLatin1Char('/') + relative); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir root(m_dir.path());
        // mkpath also creates missing parents, so "site/pages/old" brings "site/pages" with it.
        // "site" and "Site" are two folders only on a case-sensitive file system, which the case
        // row relies on.
        for (const char* folder : { "site/images", "site/pages/old", "other", "Site", "odd #1?/x%y" })
            QVERIFY(root.mkpath(QString::fromLatin1(folder)));
        // Opening for writing is enough to create an empty file; only names and places matter to
        // the tests.
        for (const char* file : { "site/a.gif", "site/images/a.gif", "site/index.html", "other/a.gif",
                 "site/my pic.gif", "Site/b.gif", "odd #1?/x%y/c.gif" }) {
            QFile f(root.filePath(QString::fromLatin1(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void relative_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("a file in the folder") << "site"
                                              << "site/a.gif"
                                              << "a.gif";
        QTest::newRow("a file in a subfolder") << "site"
                                               << "site/images/a.gif"
                                               << "images/a.gif";
        QTest::newRow("a neighbouring folder") << "site"
                                               << "other/a.gif"
                                               << "../other/a.gif";
        // Going from old to pages and from pages to site makes two steps, and a.gif lies directly
        // in site.
        QTest::newRow("two folders up") << "site/pages/old"
                                        << "site/a.gif"
                                        << "../../a.gif";
        // index.html stands for the folder holding it. Were it counted as a level of its own, the
        // link would begin with "../".
        QTest::newRow("from a file, its folder") << "site/index.html"
                                                 << "site/images/a.gif"
                                                 << "images/a.gif";
        QTest::newRow("a subfolder") << "site"
                                     << "site/images"
                                     << "images";
        QTest::newRow("the folder itself") << "site"
                                           << "site"
                                           << "";
        QTest::newRow("spaces are kept") << "site"
                                         << "site/my pic.gif"
                                         << "my pic.gif";
        QTest::newRow("names differing in case are different folders") << "site"
                                                                       << "Site/b.gif"
                                                                       << "../Site/b.gif";
        // In a URL "#" starts a fragment, "?" a query and "%" an escape, so they turn into %23,
        // %3F and %25. The space in "odd #1" stays as it is, as in the row above.
        QTest::newRow("%, # and ? are encoded") << "site"
                                                << "odd #1?/x%y/c.gif"
                                                << "../odd %231%3F/x%25y/c.gif";
    }
    void relative()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        QCOMPARE(RelativePath::CreateRelativePath(item(from), item(to)), result);
    }

    void anotherMountGivesTheFileURL()
    {
        // Only where both mounts are known, as the product asks: a chroot knows no disk for the temporary
        // folder, and then a relative path is the right answer.
        const QFileInfo elsewhere(QStringLiteral("/proc/version"));
        const QStorageInfo toMount(elsewhere.filePath());
        const QStorageInfo fromMount(m_dir.path());
        // Skips unless the two items are on known mounts with different roots; on a single mount
        // the expected result would be a relative path.
        if (!elsewhere.exists() || !toMount.isValid() || !fromMount.isValid()
            || toMount.rootPath() == fromMount.rootPath())
            QSKIP("no second known mount to link to");
        QCOMPARE(RelativePath::CreateRelativePath(item(QStringLiteral("site")), elsewhere),
            QStringLiteral("file:///proc/version"));
    }
};

PW_TEST_MAIN(tst_RelativePath)
#include "tst_RelativePath.moc"
