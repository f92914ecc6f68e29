// Reading a whole file a user named: regular files are read (links followed); pipes, devices and folders are
// refused without blocking, files over the limit are refused with a message that names it, and a failing
// system call gives the system's reason.
#include "framework/RegularFile.h"
#include "support/AsOrdinaryUser.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include <sys/stat.h>

// Drives RegularFile::read against real files, links, pipes and devices in a temporary folder, and
// checks both halves of its answer: the optional bytes and the text left in why. A slot whose name
// ends in _data fills a table, and Qt Test runs the slot of the same name once for each row. The
// folder lives in mFolder, which initTest creates and cleanupTest drops, so path and write work
// only between those two calls. A success has to leave why alone, while a refusal has to give no
// bytes and one exact sentence.
class tst_RegularFile : public TestSupport::TestCase {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> mFolder;

    QString path(const QString& name) const { return mFolder->filePath(name); }
    // The QFile closes as it goes out of scope, so the bytes are in the file before the caller
    // reads the name back. A short write counts as a failure.
    bool write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

protected:
    void initTest() override { mFolder = std::make_unique<QTemporaryDir>(); }
    // Destroying the QTemporaryDir also deletes the folder and what a test left in it.
    void cleanupTest() override { mFolder.reset(); }

private Q_SLOTS:
    void readsARegularFileAndOneBehindALink_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QByteArray>("bytes");
        // The length of 10 is needed: eight characters up to the line end, the zero byte and the
        // x. Without it the array would stop at the zero byte, and the row would not show that
        // binary content survives.
        QTest::newRow("file") << false << QByteArray("<root/>\n\0x", 10);
        QTest::newRow("link to a file") << true << QByteArray("page");
        // An empty file is a success with no bytes: the optional must hold an empty array, not be
        // empty itself.
        QTest::newRow("empty file") << false << QByteArray();
    }
    void readsARegularFileAndOneBehindALink()
    {
        QFETCH(bool, throughLink);
        QFETCH(QByteArray, bytes);
        QVERIFY(write(QStringLiteral("a"), bytes));
        QString name = path(QStringLiteral("a"));
        if (throughLink) {
            QVERIFY(QFile::link(name, path(QStringLiteral("link"))));
            name = path(QStringLiteral("link"));
        }
        // A marker rather than an empty string, so that a successful read that clears why is
        // noticed as well as one that writes to it.
        QString why = QStringLiteral("untouched");
        const std::optional<QByteArray> read = RegularFile::read(name, 100, &why);
        QVERIFY(read);
        QCOMPARE(*read, bytes);
        QCOMPARE(why, QStringLiteral("untouched"));
    }

    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a pipe") << "link to pipe";
        QTest::newRow("endless device behind a link") << "/dev/zero";
        QTest::newRow("empty device") << "/dev/null";
        QTest::newRow("folder") << "folder";
    }
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QString name;
        if (kind.startsWith(QLatin1String("/dev/"))) {
            // The link has an ordinary document name, so the refusal has to come from what the
            // link leads to, not from how the name looks.
            name = path(QStringLiteral("device.zplw"));
            QVERIFY(QFile::link(kind, name));
        } else if (kind == QLatin1String("folder")) {
            name = mFolder->path();
        } else {
            // Nobody ever writes to it: opening it for reading the ordinary way would wait for ever.
            name = path(QStringLiteral("pipe.zplw"));
            // Mode 0600 lets the owner open the pipe, so a refusal cannot be down to missing
            // permission.
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
            if (kind == QLatin1String("link to pipe")) {
                QVERIFY(QFile::link(name, path(QStringLiteral("link.zplw"))));
                name = path(QStringLiteral("link.zplw"));
            }
        }
        QString why;
        QVERIFY(!RegularFile::read(name, RegularFile::kDocumentLimit, &why));
        QCOMPARE(why, QStringLiteral("This is not a regular file: folders, devices and pipes cannot be opened."));
    }

    void aFileOverTheLimitIsRefusedWithTheLimitNamed_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        const qint64 mb = 1024 * 1024;
        // The limit itself is still allowed: 2097152 bytes pass with a limit of 2097152, and
        // 2097153 bytes in the next row do not.
        QTest::newRow("at the limit") << 2 * mb << 2 * mb << true;
        QTest::newRow("one byte over") << 2 * mb + 1 << 2 * mb << false;
        QTest::newRow("over the document limit")
            << RegularFile::kDocumentLimit + 1 << RegularFile::kDocumentLimit << false;
    }
    void aFileOverTheLimitIsRefusedWithTheLimitNamed()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        // Sparse: the size is there without the disk space.
        QFile file(path(QStringLiteral("big")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
        file.close();
        QString why;
        const std::optional<QByteArray> bytes = RegularFile::read(file.fileName(), limit, &why);
        QCOMPARE(bool(bytes), read);
        if (read) {
            QCOMPARE(bytes->size(), size);
        } else {
            // This comparison alone would also pass if tooLargeText left the number out, so the
            // next check looks for it: 2097152 / 1048576 gives "2".
            QCOMPARE(why, RegularFile::tooLargeText(limit));
            QVERIFY2(why.contains(QString::number(limit / mbOf(1))), qPrintable(why));
        }
    }

    void aFailureGivesTheSystemsReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        QTest::newRow("no permission") << "no permission"
                                       << "Permission denied";
        QTest::newRow("no path") << "no path"
                                 << "No such file or directory";
    }
    void aFailureGivesTheSystemsReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString name = path(QStringLiteral("a.zplw"));
        if (kind == QLatin1String("no permission")) {
            QVERIFY(write(QStringLiteral("a.zplw"), "secret"));
            QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            // Others may pass through the folder but not list it. The other user thus reaches the
            // file, and "Permission denied" comes from the file's own mode rather than from the
            // folder.
            QVERIFY(QFile::setPermissions(mFolder->path(),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ExeOther));
        } else if (kind == QLatin1String("no path")) {
            // An empty name is handed to read as it is and must end in the same system reason as a
            // missing file.
            name.clear();
        }
        QString why;
        {
            // Root reads any file: the permission binds only for someone else.
            std::optional<TestSupport::AsOrdinaryUser> user;
            // The guard is made for this row alone, and the block ends its life straight after the
            // read, before the comparison and the removal of the folder.
            if (kind == QLatin1String("no permission"))
                user.emplace();
            QVERIFY(!RegularFile::read(name, 100, &why));
        }
        QCOMPARE(why, QStringLiteral("The file could not be read: %1.").arg(reason));
    }

private:
    // Megabytes to bytes, so mbOf(1) is 1048576. The qint64 parameter makes the whole product 64
    // bits wide.
    static qint64 mbOf(qint64 count) { return count * 1024 * 1024; }
};

PW_TEST_MAIN(tst_RegularFile)
#include "tst_RegularFile.moc"
