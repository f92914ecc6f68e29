// The thumbnail cache: keys from files, the disk layout, write-once files, a fresh run reading from disk,
// and keys that must not reach outside the cache's root.
#include "media/ThumbnailHandler.h"

#include "framework/Services.h"
#include "support/SolidPicture.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QTemporaryDir>

using TestSupport::solidPicture;

namespace {

// Gives an empty QFileInfo when the file cannot be created. The time is taken as local time.
QFileInfo fileModifiedOn(const QString& path, const QDateTime& when)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QFileInfo();
    file.write("x");
    // The byte has to reach the file before the time is set. Written out later, at the close, it
    // would change the modification time again.
    file.flush();
    file.setFileTime(when, QFileDevice::FileModificationTime);
    file.close();
    return QFileInfo(path);
}

// Paths come back without the folder but with the leading slash, as in "/2005/03/07/name". They
// are sorted because the iterator promises no order. Hidden files are listed too, so a leftover
// with a dot name would show up, and the walk does not enter linked folders.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    files.sort();
    return files;
}

}

class tst_ThumbnailHandler : public TestSupport::TestCase {
    Q_OBJECT
protected:
    // Each call takes the next folder, run1/Thumbnails, run2/Thumbnails and so on, so files
    // written after one call are not found after the next. The folder is made before the handler
    // is told of it.
    void initTest() override
    {
        static int run = 0;
        mRoot = mDir.filePath(QStringLiteral("run%1/Thumbnails").arg(++run));
        QDir().mkpath(mRoot);
        ThumbnailHandler::setRootFolder(QFileInfo(mRoot));
    }

private:
    // Shared by all the tests and data rows of this object. Names placed directly in it must
    // therefore differ wherever leftovers would matter.
    QTemporaryDir mDir;
    QString mRoot;

private Q_SLOTS:
    void keyAndLayoutOfALongName()
    {
        const QString name = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789.jpg");
        QCOMPARE(name.size(), 40);
        const QFileInfo source = fileModifiedOn(mDir.filePath(name), QDateTime(QDate(2005, 3, 7), QTime(9, 5, 2)));
        // The key is the date in eight digits and then the start of the name, 30 characters in
        // all. That leaves 22 for the name, a to v, so a long name loses its extension, and the
        // time of day is not part of the key.
        QCOMPARE(ThumbnailHandler::KeyFromFile(source), QStringLiteral("20050307abcdefghijklmnopqrstuv"));

        ThumbnailHandler::AddThumbnail(solidPicture(8, 4, Qt::red), source);
        // Year, month and day folders are cut from the first eight characters of the key, and the
        // file name repeats the whole key.
        QCOMPARE(filesUnder(mRoot), QStringList { QStringLiteral("/2005/03/07/20050307abcdefghijklmnopqrstuv") });
        // Keys match in memory whatever their case.
        QVERIFY(ThumbnailHandler::HasThumbNail(QStringLiteral("20050307ABCDEFGHIJKLMNOPQRSTUV")));
    }

    void writtenOnceAndFoundByAFreshRun()
    {
        const QString key = QStringLiteral("20050307photo.jpg");
        const QString path = mRoot + QStringLiteral("/2005/03/07/") + key;
        ThumbnailHandler::AddThumbnail(solidPicture(8, 4, Qt::red), key);
        // The file is closed when the lambda ends, before the next AddThumbnail. An unreadable
        // file gives empty bytes, which the check below reports.
        const QByteArray first = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!first.isEmpty());

        // A second picture under the same key replaces the memory entry only.
        const auto blue = solidPicture(3, 9, Qt::blue);
        ThumbnailHandler::AddThumbnail(blue, key);
        // Memory answers before the disk: blue comes back while the file still holds the red
        // picture.
        QCOMPARE(ThumbnailHandler::GetThumbNail(key), blue);
        QFile again(path);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), first);

        // A new run: memory is empty, the disk still has the first picture.
        Services::resetAll();
        // The reset drops the root folder along with the memory, so it has to be given again
        // before the disk can be read.
        ThumbnailHandler::setRootFolder(QFileInfo(mRoot));
        // HasThumbNail looks in memory only and does not see the file. GetThumbNail reads the file
        // and keeps the picture, which is why the same question is answered with true at the end.
        QVERIFY(!ThumbnailHandler::HasThumbNail(key));
        const auto read = ThumbnailHandler::GetThumbNail(key);
        QVERIFY(read);
        QCOMPARE(QSize(read->Width(), read->Height()), QSize(8, 4));
        QCOMPARE(read->image().pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(ThumbnailHandler::HasThumbNail(key));
    }

    void neverWritesThroughALinkPlantedInTheCache_data()
    {
        QTest::addColumn<QString>("planted"); // where the link lies, under the root
        QTest::newRow("the thumbnail's own name") << "2005/03/07/20050307photo.jpg";
        QTest::newRow("the day folder") << "2005/03/07";
        QTest::newRow("the month folder") << "2005/03";
        QTest::newRow("the year folder") << "2005";
    }
    void neverWritesThroughALinkPlantedInTheCache()
    {
        QFETCH(QString, planted);
        // Someone's file outside the cache, and a folder outside it, that the links lead to.
        const QString victim = mDir.filePath(QStringLiteral("victim-%1").arg(QTest::currentDataTag()));
        // The deeper levels exist already, so a write that followed a linked year folder would
        // find 03/07 ready and succeed. That makes a write through the link visible below.
        QVERIFY(QDir().mkpath(victim + QStringLiteral("/03/07")));
        const QString victimFile = victim + QStringLiteral("/precious");
        QFile precious(victimFile);
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.write("mine");
        precious.close();
        const QString link = mRoot + QLatin1Char('/') + planted;
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        // Each link leads to the level it stands for: "2005/03" has one slash and leads to
        // victim/03. The .jpg case is asked first, since its three slashes would otherwise fall
        // through to the last choice.
        const QString target = planted.endsWith(QLatin1String(".jpg")) ? victimFile
            : planted.count(QLatin1Char('/')) == 2                     ? victim + QStringLiteral("/03/07")
            : planted.count(QLatin1Char('/')) == 1                     ? victim + QStringLiteral("/03")
                                                                       : victim;
        QVERIFY(QFile::link(target, link));
        const QStringList before = filesUnder(victim);
        // Setting the rights of a cache folder through a link would change the folder outside,
        // even if no file were written. The rights are therefore compared as well.
        const auto permissions = [&victim] {
            return QList<QFileDevice::Permissions> { QFileInfo(victim).permissions(),
                QFileInfo(victim + QStringLiteral("/03")).permissions(),
                QFileInfo(victim + QStringLiteral("/03/07")).permissions() };
        };
        const QList<QFileDevice::Permissions> permissionsBefore = permissions();

        const auto picture = solidPicture(8, 4, Qt::red);
        ThumbnailHandler::AddThumbnail(picture, QStringLiteral("20050307photo.jpg"));
        QCOMPARE(filesUnder(victim), before);
        QFile check(victimFile);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("mine"));
        // The link must still be there: the handler neither follows it nor puts a file or folder
        // of its own in its place.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(permissions(), permissionsBefore);
    }

    void missingLevelsCreateNothing()
    {
        QVERIFY(!ThumbnailHandler::GetThumbNail(QStringLiteral("19990101none.jpg")));
        // Looking up a missing key must not create the year, month and day folders on the way.
        QCOMPARE(QDir(mRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // A source file that does not exist gives no key to store under, so the picture is
        // dropped.
        ThumbnailHandler::AddThumbnail(solidPicture(2, 2, Qt::red), QFileInfo(mDir.filePath(QStringLiteral("gone"))));
        QCOMPARE(filesUnder(mRoot), QStringList());
    }

    void unusableKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("slash") << QStringLiteral("20050307/../../escape");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("dots after digits in year") << QStringLiteral("../..0307x");
        QTest::newRow("letters for the date") << QStringLiteral("2005MMDDx");
        // Seven characters, one short of the eight date digits.
        QTest::newRow("too short") << QStringLiteral("2005030");
        // A NUL ends a path in the system's calls, so the file used would be named by only the
        // first part of the key.
        QTest::newRow("NUL") << QStringLiteral("20050307a") + QChar(0) + QStringLiteral("b");
    }
    void unusableKeys()
    {
        QFETCH(QString, key);
        QVERIFY(!ThumbnailHandler::IsUsableKey(key));
        ThumbnailHandler::AddThumbnail(solidPicture(2, 2, Qt::red), key);
        // A refused key stays out of memory too, not just off the disk.
        QVERIFY(!ThumbnailHandler::HasThumbNail(key));
        QVERIFY(!ThumbnailHandler::GetThumbNail(key));
        // Searches the whole temporary folder, which holds the root, so a file that had climbed
        // out of the root would be found as well.
        QCOMPARE(filesUnder(mDir.path()).filter(QStringLiteral("escape")), QStringList());
        QCOMPARE(filesUnder(mRoot), QStringList());
    }

    void keysAreCutOnCodePoints()
    {
        // 21 letters then an emoji (two UTF-16 units) at code points 30 and 31: the pair is not split.
        const QString name = QStringLiteral("a").repeated(21) + QStringLiteral("\U0001F600\U0001F600");
        const QFileInfo source = fileModifiedOn(mDir.filePath(name), QDateTime(QDate(2010, 12, 31), QTime(12, 0)));
        const QString key = ThumbnailHandler::KeyFromFile(source);
        // Eight digits, 21 letters and one emoji are 30 code points but 31 UTF-16 units. A cut at
        // 30 units would leave half of the emoji, and a length check in units would refuse this
        // key.
        QCOMPARE(key, QStringLiteral("20101231") + QStringLiteral("a").repeated(21) + QStringLiteral("\U0001F600"));
        QVERIFY(ThumbnailHandler::IsUsableKey(key));
    }

    void helpers()
    {
        QCOMPARE(ThumbnailHandler::DateAsString(QDateTime(QDate(2005, 3, 7), QTime(9, 5, 2))),
            QStringLiteral("20050307090502"));
        // An invalid time gives an empty string, not a row of zeros.
        QCOMPARE(ThumbnailHandler::DateAsString(QDateTime()), QString());
        // An absolute path is kept even if nothing exists there. A relative or an empty one gives
        // an empty QFileInfo.
        QCOMPARE(ThumbnailHandler::UnixPathToFolderitem(QStringLiteral("/no/such/file")).filePath(),
            QStringLiteral("/no/such/file"));
        QVERIFY(ThumbnailHandler::UnixPathToFolderitem(QStringLiteral("relative/x")).filePath().isEmpty());
        QVERIFY(ThumbnailHandler::UnixPathToFolderitem(QString()).filePath().isEmpty());
    }
};

PW_TEST_MAIN(tst_ThumbnailHandler)
#include "tst_ThumbnailHandler.moc"
