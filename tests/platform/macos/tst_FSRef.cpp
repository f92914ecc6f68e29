// File references, catalog information and permissions, alias records and resource forks.
#include "platform/macos/AliasData.h"
#include "platform/macos/CarbonFileSystem.h"
#include "platform/macos/FSRef.h"
#include "platform/macos/FSRefException.h"
#include "platform/macos/ForkRef.h"
#include "support/TestMain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/xattr.h>

// Exercises FSRef, AliasData, ForkRef and CarbonFileSystem against real files in one temporary
// folder that all cases share, so each case uses file names of its own. References are made from
// paths, then asked for items, catalog data, permissions, aliases and forks while the files are
// renamed or removed underneath them. Failures come in two kinds, and the cases pin down which
// call uses which: a code left in LastError, or an exception. After each case no fork may remain
// open.
class tst_FSRef : public TestSupport::TestCase {
    Q_OBJECT

    QTemporaryDir mDir;

    QString pathOf(const QString& name) const
    {
        // FSRef stores canonical paths, so the expected ones are built on the canonical form of
        // the folder too.
        return QDir(QFileInfo(mDir.path()).canonicalFilePath()).filePath(name);
    }

    QString makeFile(const QString& name, const QByteArray& bytes = QByteArray())
    {
        const QString path = pathOf(name);
        QFile file(path);
        // A failure gives a null string rather than stopping the test; the checks that use the
        // path then fail.
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The file is closed, and its bytes flushed, when it goes out of scope on return, so
        // callers can read or rename it at once.
        file.write(bytes);
        return path;
    }

    static std::uint64_t inodeOf(const QString& path)
    {
        struct stat info { };
        // lstat describes a link itself instead of following it. A path that cannot be read gives
        // 0.
        return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }

    // The file system of the test folder may refuse user attributes (some tmpfs, some overlays).
    bool attributesRefused(const QString& path) const
    {
        const QByteArray local = QFile::encodeName(path);
        // Tries a real write, since support depends on the mounted file system. Only ENOTSUP and
        // EPERM count as refusal; after another error the answer is false, so the test runs on and
        // shows the problem instead of being skipped.
        if (setxattr(local.constData(), "user.plotweave.probe", "1", 1, 0) != 0)
            return errno == ENOTSUP || errno == EPERM;
        removexattr(local.constData(), "user.plotweave.probe");
        return false;
    }

protected:
    // ForkRef objects held by the slots are destroyed before this runs, so a count above 0 means
    // that one did not close its fork.
    void cleanupTest() override { QCOMPARE(FileManagerCore::openForkCount(), 0); }

private Q_SLOTS:
    void referenceOfAFileAndBack()
    {
        const QString path = makeFile(QStringLiteral("a b é.txt"));
        // The detour through sub/deeper/../.. can be resolved only if both folders exist.
        QVERIFY(QDir().mkpath(pathOf(QStringLiteral("sub/deeper"))));
        // The reference names the item by its canonical path, however it was reached.
        FSRef reference(QFileInfo(pathOf(QStringLiteral("sub/deeper/../../a b é.txt"))));
        QCOMPARE(reference.GetFSRefStruct()->path, path);
        QCOMPARE(reference.GetFolderItem().absoluteFilePath(), path);
        QCOMPARE(reference.LastError(), 0);
        QCOMPARE(QFileInfo(reference).absoluteFilePath(), path);
        const std::unique_ptr<FSCatalogInfo> info = reference.GetCatalogInfo(FileManagerCore::kFSCatInfoNodeID);
        QCOMPARE(info->NodeID(), inodeOf(path));
    }

    void rootFolderAndVolumes()
    {
        FSRef root { QFileInfo(QStringLiteral("/")) };
        QCOMPARE(root.GetFolderItem().absoluteFilePath(), QStringLiteral("/"));
        QCOMPARE(root.LastError(), 0);
        FSRef firstVolume(-1);
        QVERIFY(firstVolume.GetFolderItem().isDir());
        // On volume -1 the folder ID 2 means the volume's root, so it must give the same path as
        // the volume alone.
        FSRef byRootID(-1, 2);
        QCOMPARE(byRootID.GetFSRefStruct()->path, firstVolume.GetFSRefStruct()->path);
        try {
            FSRef(-30000);
            QFAIL("no exception");
        } catch (const FSRefException& e) {
            QCOMPARE(e.Error(), FileManagerCore::nsvErr);
        }
        try {
            // The volume is valid here and only the folder ID is unknown, hence dirNFErr, where
            // the unknown volume above gives nsvErr.
            FSRef(-1, 123456789);
            QFAIL("no exception");
        } catch (const FSRefException& e) {
            QCOMPARE(e.Error(), FileManagerCore::dirNFErr);
        }
    }

    void missingItemsAndEmptyReferences()
    {
        try {
            FSRef { QFileInfo(pathOf(QStringLiteral("missing"))) };
            QFAIL("no exception");
        } catch (const FSRefException& e) {
            QCOMPARE(e.Error(), 2);
        }
        QVERIFY_THROWS_EXCEPTION(FSRefException, FSRef { QFileInfo() });

        // A reference without a block can be constructed; its calls fail one by one.
        // GetFolderItem, OpenResFork and SetCatalogInfo report code 3, while GetCatalogInfo
        // throws.
        FSRef none(std::shared_ptr<FileManagerCore::FileReference>(nullptr));
        QVERIFY(none.GetFolderItem().filePath().isEmpty());
        QCOMPARE(none.LastError(), 3);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, none.GetCatalogInfo(FileManagerCore::kFSCatInfoNodeID));
        QVERIFY(!none.OpenResFork(false));
        QCOMPARE(none.LastError(), 3);
        QCOMPARE(none.SetCatalogInfo(nullptr, 0), 3);

        // A record of zeros refers to nothing; the block given is the block kept.
        auto zeros = std::make_shared<FileManagerCore::FileReference>();
        FSRef fromZeros(zeros);
        // Compares the pointers, not the contents: the reference shares the caller's block and
        // makes no copy. Having a block, even one of zeros, changes the error from 3 to paramErr.
        QCOMPARE(fromZeros.GetFSRefStruct(), zeros);
        QVERIFY(fromZeros.GetFolderItem().filePath().isEmpty());
        QCOMPARE(fromZeros.LastError(), FileManagerCore::paramErr);
    }

    void referenceFollowsTheItemNotThePath()
    {
        const QString path = makeFile(QStringLiteral("first.txt"));
        FSRef reference { QFileInfo(path) };
        QVERIFY(QFile::remove(path));
        QVERIFY(!reference.GetFolderItem().exists());
        QCOMPARE(reference.LastError(), FileManagerCore::fnfErr);
        // Another file in its place is not the item referred to.
        makeFile(QStringLiteral("keep.txt"));
        QVERIFY(QFile::rename(pathOf(QStringLiteral("keep.txt")), path));
        const QFileInfo item = reference.GetFolderItem();
        // The file system may give the inode freed by the removed file to keep.txt. The reference
        // then cannot tell the two apart, so the result is checked only when the numbers differ.
        if (inodeOf(path) != reference.GetFSRefStruct()->inode) {
            QVERIFY(item.filePath().isEmpty());
            QCOMPARE(reference.LastError(), FileManagerCore::fnfErr);
        }
    }

    void permissionsReadWrittenAndCopied()
    {
        const QString source = makeFile(QStringLiteral("source.txt"));
        const QString target = makeFile(QStringLiteral("target.txt"));
        QVERIFY(
            QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        FSRef from { QFileInfo(source) };
        FSRef to { QFileInfo(target) };
        const QByteArray permissions = from.GetPermissions();
        QCOMPARE(permissions.size(), 16);
        // The block is four 32-bit words with the mode in the third. The mask 07777 drops the
        // file-type bits, and owner read 0400, owner write 0200 and group read 0040 add up to
        // 0640. Copying with memcpy avoids reading the byte array through a misaligned pointer.
        std::uint32_t words[4];
        std::memcpy(words, permissions.constData(), 16);
        QCOMPARE(words[2] & 07777, 0640u);
        // The object called is the one changed; the argument is the source.
        QCOMPARE(to.CopyPermissions(&from), 0);
        struct stat info { };
        QCOMPARE(stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(to.SetPermissions(QByteArray(4, '\0')), 3); // too short a block
        QCOMPARE(to.LastError(), 3);
        // A null source is thrown as an exception, unlike the short block, which only sets a code.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, to.CopyPermissions(nullptr));
    }

    void aliasResolvesAlsoAfterARenameInItsFolder()
    {
        const QString path = makeFile(QStringLiteral("Plan de ville.zplw"), "map");
        FSRef target { QFileInfo(path) };
        const std::unique_ptr<AliasData> alias = target.GetAlias(nullptr);
        // Starts with the opposite of the expected answer, so the check proves that Resolve writes
        // the flag.
        bool changed = true;
        std::unique_ptr<FSRef> found = alias->Resolve(changed);
        QVERIFY(found);
        QVERIFY(!changed);
        QCOMPARE(found->GetFolderItem().absoluteFilePath(), path);

        const QString renamed = pathOf(QStringLiteral("Plan (renommé).zplw"));
        QVERIFY(QFile::rename(path, renamed));
        // The old path no longer exists, yet the item is found in the same folder under its new
        // name. The flag turns true because the alias updated its own record, which the stored
        // bytes below rely on.
        found = alias->Resolve(changed);
        QVERIFY(found);
        QVERIFY(changed);
        QCOMPARE(found->GetFolderItem().absoluteFilePath(), renamed);

        // The stored bytes carry the new name: read back, they resolve straight away.
        const QByteArray stored = alias->GetData();
        AliasData restored(stored);
        found = restored.Resolve(changed);
        QVERIFY(found);
        QVERIFY(!changed);
        QCOMPARE(found->GetFolderItem().absoluteFilePath(), renamed);

        // With the item itself gone there is nothing left to find by name or otherwise: the result
        // is null and the code fnfErr.
        QVERIFY(QFile::remove(renamed));
        changed = false;
        QVERIFY(!alias->Resolve(changed));
        QCOMPARE(alias->LastError(), FileManagerCore::fnfErr);
    }

    void relativeAlias()
    {
        QVERIFY(QDir().mkpath(pathOf(QStringLiteral("project/images"))));
        const QString page = makeFile(QStringLiteral("project/index.html"));
        const QString picture = makeFile(QStringLiteral("project/images/map.png"));
        FSRef from { QFileInfo(page) };
        FSRef target { QFileInfo(picture) };
        // An alias made relative to another file needs that file again to be resolved; without it,
        // Resolve below gives null and code 2.
        const std::unique_ptr<AliasData> alias = target.GetAlias(&from);
        bool changed = false;
        const std::unique_ptr<FSRef> found = alias->Resolve(&from, changed);
        QVERIFY(found);
        QCOMPARE(found->GetFolderItem().absoluteFilePath(), picture);
        QVERIFY(!alias->Resolve(nullptr, changed));
        QCOMPARE(alias->LastError(), 2);
    }

    void aliasWithoutARecord()
    {
        // The integer type selects the constructor that takes a handle, here a null one. Resolve
        // then fails with a code and does not touch the flag, whereas GetData has nothing to
        // return and throws.
        AliasData none(std::uintptr_t(0));
        bool changed = true;
        QVERIFY(!none.Resolve(changed));
        QCOMPARE(none.LastError(), 2);
        QVERIFY(changed); // left alone
        QVERIFY_THROWS_EXCEPTION(NilObjectException, none.GetData());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, AliasData(nullptr, nullptr));
        // Bytes that are no alias record resolve to nothing.
        AliasData junk(QByteArray("not an alias record"));
        QVERIFY(!junk.Resolve(changed));
        QCOMPARE(junk.LastError(), FileManagerCore::paramErr);
        AliasData empty { QByteArray() };
        QVERIFY(!empty.Resolve(changed));
        // A damaged record that claims a path of 2 GB is refused without reading or allocating it.
        QByteArray damaged;
        QDataStream out(&damaged, QIODevice::WriteOnly);
        // The third word is the length claimed for the path: 0x7FFFFFF0 is 2147483632 bytes, while
        // only the six of "/tmp/x" follow. The length has to be checked against the bytes left
        // before it is used.
        out << quint32(0x5057414C) << quint32(1) << quint32(0x7FFFFFF0);
        damaged.append("/tmp/x");
        AliasData claimsTooMuch(damaged);
        QVERIFY(!claimsTooMuch.Resolve(changed));
        QCOMPARE(claimsTooMuch.LastError(), FileManagerCore::paramErr);
    }

    void resourceForkWrittenReadAndDeleted()
    {
        const QString path = makeFile(QStringLiteral("forked.txt"), "data fork");
        // The fork is kept in a user attribute, so a file system that refuses those cannot run
        // this case.
        if (attributesRefused(path))
            QSKIP("The file system keeps no user attributes.");
        FSRef reference { QFileInfo(path) };
        QCOMPARE(CarbonFileSystem::GetResForkName(), QStringLiteral("RESOURCE_FORK"));
        QCOMPARE(CarbonFileSystem::LastError(), 0);
        {
            const std::unique_ptr<ForkRef> fork = reference.OpenResFork(true);
            QVERIFY(fork);
            // The size is a block of eight bytes, so a fork that holds nothing yet gives eight
            // zeros, not an empty array.
            QCOMPARE(fork->GetSize(), QByteArray(8, '\0'));
            const QByteArray first("ICN#");
            const QByteArray second("-resource-bytes");
            QCOMPARE(fork->WriteData(&first), 0);
            QCOMPARE(fork->WriteData(&second), 0); // at the mark: after the first
            QCOMPARE(fork->WriteData(nullptr), 2);
            QByteArray buffer(64, '\0');
            // ReadData takes a position and fills at most the buffer's size. From 0 the 64-byte
            // buffer gets all 19 bytes, 4 from "ICN#" and 15 from "-resource-bytes"; from 4 the
            // three-byte one gets "-re"; from 19, the end, the answer is 0 and not an error.
            QCOMPARE(fork->ReadData(0, buffer), 19);
            QCOMPARE(buffer.left(19), QByteArray("ICN#-resource-bytes"));
            QByteArray small(3, '\0');
            QCOMPARE(fork->ReadData(4, small), 3);
            QCOMPARE(small, QByteArray("-re"));
            QCOMPARE(fork->ReadData(19, buffer), 0);
            const QByteArray size = fork->GetSize();
            std::uint32_t low = 0;
            // The low half of the size lies in the last four bytes, in the machine's own byte
            // order.
            std::memcpy(&low, size.constData() + 4, 4);
            QCOMPARE(low, 19u);
        }
        {
            // The writing fork was closed at the end of the block above. This one is opened for
            // reading only, so the write is refused with wrPermErr.
            const std::unique_ptr<ForkRef> reading = reference.OpenResFork(false);
            QVERIFY(reading);
            const QByteArray more("x");
            QCOMPARE(reading->WriteData(&more), FileManagerCore::wrPermErr);
        }
        // The data fork is untouched.
        QFile data(path);
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll(), QByteArray("data fork"));
        QCOMPARE(reference.DeleteResourceFork(), 0);
        // Deleting is not silent when there is no fork left. Opening for reading still succeeds
        // afterwards and shows an empty fork, so a non-null result does not prove that a fork
        // exists.
        QCOMPARE(reference.DeleteResourceFork(), FileManagerCore::errFSForkNotFound);
        const std::unique_ptr<ForkRef> again = reference.OpenResFork(false);
        QCOMPARE(again->GetSize(), QByteArray(8, '\0'));
    }

    void forkNumbersThatAreNotOpen()
    {
        ForkRef stray(4242);
        // An empty array marks the failure, as distinct from the eight zeros of an empty fork.
        // ReadData likewise returns -1, since 0 means the end of the data.
        QVERIFY(stray.GetSize().isEmpty());
        QCOMPARE(stray.LastError(), FileManagerCore::rfNumErr);
        QByteArray buffer(4, '\0');
        QCOMPARE(stray.ReadData(0, buffer), -1);
        QCOMPARE(stray.LastError(), FileManagerCore::rfNumErr);
        // Called by name, and the C++ destructor still runs at the end of the slot, so closing a
        // number that is not open may only set the code and must not throw.
        stray.Destructor();
        QCOMPARE(stray.LastError(), FileManagerCore::rfNumErr);
        QVERIFY(!FSRef(QFileInfo(QDir(mDir.path()).path())).OpenResFork(false)); // a folder has no fork
    }
};

PW_TEST_MAIN(tst_FSRef)
#include "tst_FSRef.moc"
