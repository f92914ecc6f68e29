// File helpers: existence, long paths, extensions, sizes, comparing items, error texts and their message
// box, revealing an item and moving it to the trash.
#include "core/FileCommands.h"
#include "framework/RuntimeException.h"
#include "support/Fakes.h"
#include "support/PrivateHome.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Checks the FileCommands helpers against real files in a temporary folder, and reads what they
// show or open back from the records kept by TestSupport::dialogs() and TestSupport::desktop(). A
// slot whose name has a _data partner runs once for each row of that partner. The others create
// their files through makeFile below mDir. That folder lives as long as the test object, so files
// of one slot are still there for the next, and each slot uses names of its own. The trash slots
// work inside a PrivateHome instead, because they write to the user's data folder.
class tst_FileCommands : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;

    // Makes the parent folders first, since QFile creates a file but no folders. The QFile is
    // destroyed on return, which flushes and closes it, so the caller finds the content on disk.
    // If the file can't be opened the result is an empty path.
    QString makeFile(const QString& relative, const QByteArray& content = "x")
    {
        const QString path = mDir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        return path;
    }

    // The colon form of the temporary folder, e.g. "tmp:abc".
    QString colonDir() const
    {
        // The leading slash gives an empty first part. Without SkipEmptyParts "/tmp/abc" would
        // turn into ":tmp:abc".
        return QDir::cleanPath(mDir.path()).split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char(':'));
    }

private Q_SLOTS:
    void fileIsOK()
    {
        // A default QFileInfo refers to no file and plays the part of a missing object throughout
        // these tests.
        QVERIFY(!FileCommands::FileIsOK(QFileInfo()));
        const QString path = makeFile(QStringLiteral("ok.txt"));
        const QFileInfo item(path);
        QVERIFY(FileCommands::FileIsOK(item));
        QVERIFY(FileCommands::FileIsOK(QFileInfo(mDir.path())));
        QVERIFY(QFile::remove(path));
        // A QFileInfo can keep what it read earlier, so the answer has to come from a new look at
        // the disk, not from the state stored in the item.
        QVERIFY(!FileCommands::FileIsOK(item)); // the item was made while the file was there
    }

    void longAbsolutePath()
    {
        const QString file = makeFile(QStringLiteral("Docs/Report.txt"));
        QCOMPARE(FileCommands::GetLongAbsolutePath(QFileInfo(file)), colonDir() + QStringLiteral(":Docs:Report.txt"));
        // A folder's path ends in a colon and a file's does not, so the two can be told apart by
        // the text alone.
        QCOMPARE(FileCommands::GetLongAbsolutePath(QFileInfo(mDir.filePath(QStringLiteral("Docs")))),
            colonDir() + QStringLiteral(":Docs:"));
        // The ".." is resolved before the names are joined; otherwise it would show up as a part
        // of the colon path.
        QCOMPARE(FileCommands::GetLongAbsolutePath(QFileInfo(mDir.filePath(QStringLiteral("Docs/../Docs/Report.txt")))),
            colonDir() + QStringLiteral(":Docs:Report.txt"));
        // The walk up stops at the first folder that does not exist.
        QCOMPARE(FileCommands::GetLongAbsolutePath(QFileInfo(mDir.filePath(QStringLiteral("Gone/new.txt")))),
            QStringLiteral("new.txt"));
        // ":" is a legal character here; the POSIX form keeps such names apart.
        const QString odd = makeFile(QStringLiteral("a:b/c.txt"));
        // In the colon form "a:b/c.txt" and "a/b/c.txt" would both end in "a:b:c.txt".
        QCOMPARE(FileCommands::posixLongAbsolutePath(QFileInfo(odd)), QDir::cleanPath(odd));
        // As in the colon form, a folder ends in the separator, here a slash.
        QCOMPARE(FileCommands::posixLongAbsolutePath(QFileInfo(mDir.filePath(QStringLiteral("Docs")))),
            QDir::cleanPath(mDir.path()) + QStringLiteral("/Docs/"));
        // An item without a file raises an exception, while an item that merely does not exist
        // still gives a path, as "Gone/new.txt" shows.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, FileCommands::GetLongAbsolutePath(QFileInfo()));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, FileCommands::posixLongAbsolutePath(QFileInfo()));
    }

    void extractExtension_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last of several") << "archive.tar.gz"
                                         << "gz";
        QTest::newRow("ends in a dot") << "name."
                                       << "";
        // A dot in first place counts like any other, so the rest of the name is the extension.
        QTest::newRow("dot file") << ".profile"
                                  << "profile";
        // Nine characters after the last dot are the longest that count as an extension. The next
        // row has ten and gives an empty string, not a shortened one.
        QTest::newRow("nine characters") << "a.123456789"
                                         << "123456789";
        QTest::newRow("ten characters") << "a.1234567890"
                                        << "";
        QTest::newRow("no dot") << "README"
                                << "";
        QTest::newRow("case kept") << "PICTURE.PNG"
                                   << "PNG";
        QTest::newRow("empty") << ""
                               << "";
    }
    void extractExtension()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FileCommands::ExtractExtension(text), expected);
    }

    void extensionOfItems()
    {
        const QFileInfo png(makeFile(QStringLiteral("Pic.Png")));
        QCOMPARE(FileCommands::ExtractExtension(png), QStringLiteral("Png"));
        QCOMPARE(FileCommands::Extension(png), QStringLiteral("Png"));
        // The text overload would give "png" for this name. The item overload gives nothing,
        // because the file does not exist.
        QCOMPARE(FileCommands::ExtractExtension(QFileInfo(mDir.filePath(QStringLiteral("missing.png")))), QString());
        // Unlike the path functions, an item without a file gives an empty string here and no
        // exception.
        QCOMPARE(FileCommands::Extension(QFileInfo()), QString());
    }

    void formatFileSize_data()
    {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "0 b";
        QTest::newRow("1023") << 1023.0 << "1023 b";
        QTest::newRow("1024") << 1024.0 << "1 K";
        // 1023 * 1024 bytes, the last whole K before the MB range.
        QTest::newRow("1,047,552") << 1047552.0 << "1023 K";
        // 1048575 / 1024 is 1023.999; rounding would show "1024 K", a value that belongs to the
        // next unit.
        QTest::newRow("1,048,575 cut, not rounded") << 1048575.0 << "1023 K";
        QTest::newRow("1,048,576") << 1048576.0 << "1 MB";
        // 1572864 / 1048576 is exactly 1.5, and no zero is added to fill a second decimal.
        QTest::newRow("1,572,864") << 1572864.0 << "1.5 MB";
        QTest::newRow("3,145,728") << 3145728.0 << "3 MB";
        // One byte less than 1024 * 1024 * 1024. Divided by 1048576 it is 1023.999999, cut after
        // two decimals; rounding would give "1024 MB".
        QTest::newRow("just under 1 GB") << 1073741823.0 << "1023.99 MB";
        QTest::newRow("1,610,612,736") << 1610612736.0 << "1.5 GB";
    }
    void formatFileSize()
    {
        QFETCH(double, bytes);
        QFETCH(QString, expected);
        QCOMPARE(FileCommands::FormatFileSize(bytes), expected);
    }

    void trunc_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // Rounding to two decimals would carry over and give 3.
        QTest::newRow("cut, not rounded") << 2.999 << 2 << "2.99";
        QTest::newRow("no decimals") << 2.5 << 0 << "2";
        // The number of decimals is an upper limit: 1.5 stays "1.5" and does not become "1.50".
        QTest::newRow("not padded") << 1.5 << 2 << "1.5";
        QTest::newRow("whole number") << 3.0 << 2 << "3";
        QTest::newRow("endless fraction") << 1.0 / 3.0 << 3 << "0.333";
        // A number this large must be written out in full, not with an exponent.
        QTest::newRow("large") << 123456789.125 << 1 << "123456789.1";
    }
    void trunc()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(FileCommands::Trunc(value, decimals), expected);
    }

    void compareFiles()
    {
        const QString map = makeFile(QStringLiteral("x/Map.zplw"));
        // The folder y has to exist, since the path "y/../x" used below passes through it.
        QDir().mkpath(mDir.filePath(QStringLiteral("y")));
        // The first argument is the target and the second the name of the link, so "linked" leads
        // to the folder x.
        QVERIFY(QFile::link(mDir.filePath(QStringLiteral("x")), mDir.filePath(QStringLiteral("linked"))));
        const QFileInfo item(map);
        QVERIFY(FileCommands::CompareFiles(item, QFileInfo(mDir.filePath(QStringLiteral("y/../x/Map.zplw")))));
        // The two paths differ as text even after cleaning; they are equal only once the link is
        // followed.
        QVERIFY(FileCommands::CompareFiles(item, QFileInfo(mDir.filePath(QStringLiteral("linked/Map.zplw")))));
        QVERIFY(FileCommands::CompareFiles(item, item));

        // Two files whose names differ only in case are two files here.
        const QString lower = makeFile(QStringLiteral("x/map.zplw"));
        // This needs a file system that tells case apart. On one that does not, makeFile would
        // have opened the first file again.
        QVERIFY(!FileCommands::CompareFiles(item, QFileInfo(lower)));

        QVERIFY(!FileCommands::CompareFiles(item, QFileInfo()));
        QVERIFY(QFile::remove(map));
        // Even an item compared with itself is unequal once its file is gone, so existence counts
        // before equal paths do.
        QVERIFY(!FileCommands::CompareFiles(item, item));
    }

    void fileSystemErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("100") << 100 << "The destination item could not be found";
        QTest::newRow("101") << 101 << "The file could not be found";
        QTest::newRow("102") << 102 << "You do not have permission to perform this action on the current file";
        QTest::newRow("103") << 103 << "The action could not be performed because there is not enough memory";
        QTest::newRow("104") << 104 << "The file is currently in use by another process";
        QTest::newRow("105") << 105 << "The name provided is invalid. Please choose another one.";
        // The codes with a text run from 100 to 105. These rows take both neighbours, zero and a
        // negative number, which give an empty string.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("99") << 99 << "";
        QTest::newRow("106") << 106 << "";
        QTest::newRow("negative") << -43 << "";
    }
    void fileSystemErrors()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(FileCommands::GetFileSystemError(code), expected);
    }

    void displayError()
    {
        const QString prefix = QStringLiteral("A folder to store your image files could not be created because the "
                                              "operating system reported the following error;");
        FileCommands::DisplayError(101, prefix);
        FileCommands::DisplayError(101, QString());
        FileCommands::DisplayError(0, prefix);
        FileCommands::DisplayError(106, QString());
        const QStringList shown = TestSupport::dialogs().messageTexts();
        // Four calls leave two messages: a code without a text shows no box, even when a prefix is
        // passed. With a prefix, a blank line separates it from the error text; without one, the
        // text stands alone.
        QCOMPARE(shown,
            QStringList({ prefix + QStringLiteral("\n\nThe file could not be found"),
                QStringLiteral("The file could not be found") }));
        // The comparison above ends the test if the list is different, so first() is not called on
        // an empty list.
        QCOMPARE(TestSupport::dialogs().messages.first().cancelVisible, false);
    }

    void revealShowsTheFolderWithoutAFileManager()
    {
        // The test's session bus address leads nowhere, so the folder is opened instead.
        FileCommands::RevealInFinder(QFileInfo());
        FileCommands::RevealInFinder(QFileInfo(mDir.filePath(QStringLiteral("missing.txt"))));
        // Checked before the valid call, because the list of opened addresses keeps growing during
        // the test.
        QVERIFY(TestSupport::desktop().openedUrls.isEmpty());
        const QString file = makeFile(QStringLiteral("shown/file.txt"));
        FileCommands::RevealInFinder(QFileInfo(file));
        // What gets opened is the folder around the file, not the file, which would start the
        // program for that file type.
        QCOMPARE(TestSupport::desktop().openedUrls,
            QList<QUrl>({ QUrl::fromLocalFile(mDir.filePath(QStringLiteral("shown"))) }));
    }

    void moveToTrash()
    {
        // Has to exist before the data location is asked for below, so that the location falls
        // inside this home.
        const PrivateHome home;
        const QDir trash(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files"));
        // Ends the test before anything is moved if the trash lies outside the private home, which
        // would fill the real trash of whoever runs it.
        QVERIFY(trash.absolutePath().startsWith(home.path()));

        const QString folder = home.filePath(QStringLiteral("work"));
        // Makes the same path anew on each call, so the second call meets a name already taken in
        // the trash. The file is closed before the move so that its content is on disk. False
        // means that either the file could not be made or the move failed.
        const auto trashOne = [&](const QByteArray& content) {
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/image.png"));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(content);
            file.close();
            return FileCommands::MoveToTrash(QFileInfo(file.fileName()));
        };
        QVERIFY(trashOne("first"));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/image.png")));
        QCOMPARE(trash.entryList(QDir::Files), QStringList { QStringLiteral("image.png") });

        // The same name again: the trash picks a free name, the user's folder is left alone.
        QVERIFY(trashOne("second"));
        // An empty folder also shows that no renamed copy was left beside the original.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        const QStringList inTrash = trash.entryList(QDir::Files);
        QCOMPARE(inTrash.size(), 2);
        QStringList contents;
        // The name the trash picks for the second file is not fixed, so the files are recognised
        // by their content, sorted to be independent of the listing order.
        for (const QString& name : inTrash) {
            QFile f(trash.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            contents.append(QString::fromLatin1(f.readAll()));
        }
        contents.sort();
        QCOMPARE(contents, QStringList({ QStringLiteral("first"), QStringLiteral("second") }));

        QVERIFY(!FileCommands::MoveToTrash(QFileInfo()));
        QVERIFY(!FileCommands::MoveToTrash(QFileInfo(folder + QStringLiteral("/missing.png"))));
    }

    void moveToTrashWithoutUsableTrashKeepsTheFile()
    {
        const PrivateHome home;
        // A file where the data folder should be: no trash can be made.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        // The parent folder must exist, or the blocking file could not be created.
        QDir().mkpath(QFileInfo(data).absolutePath());
        QFile blocker(data);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const QString path = home.filePath(QStringLiteral("keep.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!FileCommands::MoveToTrash(QFileInfo(path)));
        // A failed move must not fall back to deleting the file.
        QVERIFY(QFileInfo::exists(path));
    }
};

PW_TEST_MAIN(tst_FileCommands)
#include "tst_FileCommands.moc"
