// The file-system error codes made from errno values and Qt's file errors.
#include "platform/FileErrorCodes.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// Checks how errno values and Qt's file errors become the program's own codes, first from a table
// and then from opens that really fail. The path is passed along with the error because the error
// alone cannot tell a missing file from a missing folder above it.
class tst_FileErrorCodes : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;

private Q_SLOTS:
    void fromErrno_data()
    {
        QTest::addColumn<int>("errnoValue");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << 0 << "a" << 0;
        QTest::newRow("missing file") << ENOENT << "a" << 101;
        // The same ENOENT gives 101 for "a", whose folder exists, and 100 for "gone/a", whose
        // folder does not.
        QTest::newRow("missing folder above") << ENOENT << "gone/a" << 100;
        QTest::newRow("not a folder on the way") << ENOTDIR << "a/b" << 100;
        QTest::newRow("access") << EACCES << "a" << 102;
        QTest::newRow("permission") << EPERM << "a" << 102;
        QTest::newRow("read-only volume") << EROFS << "a" << 102;
        QTest::newRow("memory") << ENOMEM << "a" << 103;
        QTest::newRow("busy") << EBUSY << "a" << 104;
        QTest::newRow("text busy") << ETXTBSY << "a" << 104;
        QTest::newRow("name too long") << ENAMETOOLONG << "a" << 105;
        QTest::newRow("invalid") << EINVAL << "a" << 105;
        // Codes without a text of their own stay out of 100-105, even where errno lies inside that range.
        QTest::newRow("disk full") << ENOSPC << "a" << -ENOSPC;
        QTest::newRow("errno 100") << 100 << "a" << -100;
    }
    void fromErrno()
    {
        QFETCH(int, errnoValue);
        QFETCH(QString, relative);
        QFETCH(int, expected);
        QCOMPARE(FileErrorCodes::fromErrno(errnoValue, mDir.filePath(relative)), expected);
    }

    void realFailures()
    {
        const QString missing = mDir.filePath(QStringLiteral("missing.txt"));
        const QString inMissingFolder = mDir.filePath(QStringLiteral("gone/missing.txt"));
        errno = 0;
        QCOMPARE(::open(QFile::encodeName(missing).constData(), O_RDONLY), -1);
        // errno has to be read straight after the failed call, before another library call can
        // overwrite it.
        QCOMPARE(FileErrorCodes::fromErrno(errno, missing), FileErrorCodes::kFileNotFound);

        QFile file(missing);
        QVERIFY(!file.open(QIODevice::ReadOnly));
        QCOMPARE(FileErrorCodes::fromFileError(file.error(), missing), FileErrorCodes::kFileNotFound);
        QFile deeper(inMissingFolder);
        // Opening for writing would create a missing file, so it is the missing folder that stops
        // this one.
        QVERIFY(!deeper.open(QIODevice::WriteOnly));
        QCOMPARE(FileErrorCodes::fromFileError(deeper.error(), inMissingFolder), FileErrorCodes::kDestDoesNotExist);

        // The file is still missing in these four calls, yet the given error decides: a missing
        // path must not turn success or a permission error into "not found".
        QCOMPARE(FileErrorCodes::fromFileError(QFileDevice::NoError, missing), 0);
        QCOMPARE(FileErrorCodes::fromFileError(QFileDevice::PermissionsError, missing), 102);
        QCOMPARE(FileErrorCodes::fromFileError(QFileDevice::ResourceError, missing), 103);
        QCOMPARE(FileErrorCodes::fromFileError(QFileDevice::WriteError, missing), FileErrorCodes::kOtherError);
    }
};

PW_TEST_MAIN(tst_FileErrorCodes)
#include "tst_FileErrorCodes.moc"
