// File references, catalog information, handles, alias records and resource forks over stat, chmod and
// extended attributes.
#include "platform/macos/FileManagerCore.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <unordered_set>

namespace FileManagerCore {

namespace {

    // Keeps file references as a path plus device and inode, and checks that pair on the disk
    // before catalog access, alias creation, and the opening or deletion of a fork. Aliases are
    // serialised records stored in handles, which are byte arrays listed in a table of live
    // handles. Open forks are numbered entries in a second table, and their bytes sit in an
    // extended attribute of the file. Both tables are shared by the whole process without a lock,
    // so calls must not overlap between threads. Results are codes, with noErr as zero.
    constexpr int notAFileErr = -1302;
    // Forks already stored on files are found by this name alone; after a change they would read
    // as empty.
    constexpr char kForkAttribute[] = "user.plotweave.rsrc";
    constexpr quint32 kAliasMagic = 0x5057414C; // "PWAL"
    // parsed accepts only this number, so raising it makes every alias saved before unreadable.
    constexpr quint32 kAliasVersion = 1;
    // Bounds a handle and, in writeFork, the end of a write: 1,073,741,824 bytes.
    constexpr qsizetype kMaxHandleSize = qsizetype(1) << 30;

    QByteArray localPath(const QString& path)
    {
        return QFile::encodeName(path);
    }

    int statItem(const QString& path, struct stat& info)
    {
        // lstat describes a symbolic link itself, not its target, so a link can be referenced even
        // when its target is gone.
        if (lstat(localPath(path).constData(), &info) != 0)
            return codeForErrno(errno);
        return noErr;
    }

    QString folderOf(const QString& path)
    {
        if (path == QLatin1String("/"))
            return path;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        // "/a/b" has its last slash at 2 and gives "/a"; "/a" has it at 0 and gives "/", as does a
        // path with no slash.
        return slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }

    QString joined(const QString& folder, const QString& name)
    {
        return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
    }

}

int codeForErrno(int error)
{
    switch (error) {
    case 0:
        return noErr;
    case ENOENT:
        return fnfErr;
    case ENOTDIR:
        return dirNFErr;
    case EACCES:
        return afpAccessDenied;
    case EPERM:
        return permErr;
    case EROFS:
        return wrPermErr;
    case ENOSPC:
    case EDQUOT:
        return dskFulErr;
    case ENOMEM:
        return memFullErr;
    case ENODATA:
        return errFSForkNotFound;
    // Reported when the file system keeps no extended attributes, and so no forks.
    case ENOTSUP:
        return errFSAttributesNotSupported;
    case EINVAL:
    case ENAMETOOLONG:
        return paramErr;
    default:
        return ioErr;
    }
}

int makeReference(const QString& path, FileReference& out)
{
    // A zero character would end the path early in the C calls that take it.
    if (path.isEmpty() || path.contains(QChar(0)))
        return paramErr;
    // Resolves a relative path against the current folder and removes "." and ".." by text alone,
    // before links are looked at.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString canonical = QStringLiteral("/");
    if (absolute != QLatin1String("/")) {
        // The folder's symbolic links are resolved; the item itself stays what it is.
        const QString folder = QFileInfo(folderOf(absolute)).canonicalFilePath();
        if (folder.isEmpty())
            return fnfErr;
        // If /a/link leads to /b, then /a/link/f becomes /b/f, and f stays a link if it is one.
        canonical = joined(folder, absolute.mid(absolute.lastIndexOf(QLatin1Char('/')) + 1));
    }
    struct stat info { };
    if (const int code = statItem(canonical, info))
        return code;
    // The result is written only after the last check, so a failure leaves the caller's reference
    // as it was.
    out.path = canonical;
    out.device = info.st_dev;
    out.inode = info.st_ino;
    return noErr;
}

int locate(const FileReference& ref)
{
    if (ref.isNull())
        return paramErr;
    struct stat info { };
    if (const int code = statItem(ref.path, info))
        return code;
    // Inode numbers are unique only within one device, so the device is compared first. A
    // different one at the same path means another volume is mounted there; a different inode
    // means the item was replaced.
    if (info.st_dev != ref.device)
        return nsvErr;
    if (info.st_ino != ref.inode)
        return fnfErr;
    return noErr;
}

int parentReference(const FileReference& ref, FileReference& out)
{
    if (const int code = locate(ref))
        return code;
    // The root is its own parent, since folderOf gives "/" for "/".
    return makeReference(folderOf(ref.path), out);
}

int getCatalogInfo(const FileReference& ref, std::uint32_t whichInfo, CatalogInfo& out)
{
    if (const int code = locate(ref))
        return code;
    struct stat info { };
    if (const int code = statItem(ref.path, info))
        return code;
    // Only the requested fields are filled; the others keep the values the caller passed in.
    if (whichInfo & kFSCatInfoNodeID)
        out.nodeID = info.st_ino;
    if (whichInfo & kFSCatInfoParentDirID) {
        struct stat folder { };
        if (const int code = statItem(folderOf(ref.path), folder))
            return code;
        out.parentDirID = folder.st_ino;
    }
    if (whichInfo & kFSCatInfoPermissions)
        out.permissions = { std::uint32_t(info.st_uid), std::uint32_t(info.st_gid), std::uint32_t(info.st_mode), 0 };
    return noErr;
}

int setCatalogInfo(const FileReference& ref, std::uint32_t whichInfo, const CatalogInfo& info)
{
    if (const int code = locate(ref))
        return code;
    if (!(whichInfo & kFSCatInfoPermissions))
        return noErr;
    struct stat now { };
    if (const int code = statItem(ref.path, now))
        return code;
    const QByteArray path = localPath(ref.path);
    const uid_t owner = uid_t(info.permissions[0]);
    const gid_t group = gid_t(info.permissions[1]);
    // The owner is changed before the mode because a change of owner can clear the set-user and
    // set-group bits, which the chmod then puts back. Equal IDs skip the call, so a plain mode
    // change needs no right to change owners.
    if ((owner != now.st_uid || group != now.st_gid) && lchown(path.constData(), owner, group) != 0)
        return codeForErrno(errno);
    // chmod follows links and would alter the target, so links are left out. The mask drops the
    // file-type bits: 0100644 becomes 0644.
    if (!S_ISLNK(now.st_mode) && chmod(path.constData(), mode_t(info.permissions[2] & 07777)) != 0)
        return codeForErrno(errno);
    return noErr;
}

int volumeRoot(int volumeRefNum, FileReference& out)
{
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    // Volume -1 is entry 0 and -2 is entry 1; zero and positive numbers are refused. The list is
    // fetched anew on each call, so a number can mean another volume after a mount or unmount.
    const qsizetype index = qsizetype(-volumeRefNum) - 1;
    if (volumeRefNum >= 0 || index >= volumes.size())
        return nsvErr;
    return makeReference(volumes.at(index).rootPath(), out);
}

int directoryReference(int volumeRefNum, std::uint64_t dirID, FileReference& out)
{
    FileReference root;
    if (const int code = volumeRoot(volumeRefNum, root))
        return code;
    constexpr std::uint64_t kRootDirID = 2;
    // The root answers both to ID 2 and to its real inode; any other ID gives dirNFErr.
    if (dirID != kRootDirID && dirID != root.inode)
        return dirNFErr;
    out = root;
    return noErr;
}

// ---- Handles

namespace {
    // Inverted, as the object core keeps its handles, so a forgotten handle still shows as a leak.
    std::unordered_set<Handle>& liveHandles()
    {
        // The set is never destroyed, so handles can still be disposed of while other static
        // objects are being torn down.
        static auto* live = new std::unordered_set<Handle>();
        return *live;
    }
}

// Returns 0 on a refused size. Size 0 is allowed and gives a real handle to an empty array; the
// caller ends each handle with disposeHandle.
Handle newHandle(qsizetype size)
{
    if (size < 0 || size > kMaxHandleSize)
        return 0;
    auto* bytes = new QByteArray(size, '\0');
    const Handle handle = reinterpret_cast<Handle>(bytes);
    liveHandles().insert(~handle);
    return handle;
}

void disposeHandle(Handle handle)
{
    // Erasing from the table decides whether to delete, so 0, an unknown handle or a second
    // disposal does nothing.
    if (handle == 0 || liveHandles().erase(~handle) == 0)
        return;
    delete reinterpret_cast<QByteArray*>(handle);
}

// The pointer belongs to the handle and is valid until disposeHandle; a handle that is not live
// gives null.
QByteArray* handleData(Handle handle)
{
    if (handle == 0 || !liveHandles().contains(~handle))
        return nullptr;
    return reinterpret_cast<QByteArray*>(handle);
}

// ---- Aliases

namespace {

    struct AliasRecord {
        QString path;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        QString relativePath;
    };

    QByteArray serialised(const AliasRecord& record)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Fixes the stream layout, so aliases stay readable under a later Qt; parsed must set the
        // same one and read the fields in this order.
        out.setVersion(QDataStream::Qt_6_4);
        out << kAliasMagic << kAliasVersion << record.path << quint64(record.device) << quint64(record.inode)
            << record.relativePath;
        return bytes;
    }

    bool parsed(const QByteArray& bytes, AliasRecord& record)
    {
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_6_4);
        quint32 magic = 0;
        quint32 version = 0;
        quint64 device = 0;
        quint64 inode = 0;
        in >> magic >> version;
        // The header is tested before the rest is read, so foreign bytes are not taken for paths.
        if (in.status() != QDataStream::Ok || magic != kAliasMagic || version != kAliasVersion)
            return false;
        in >> record.path >> device >> inode >> record.relativePath;
        record.device = device;
        record.inode = inode;
        // On false the record may be partly filled and must not be used.
        return in.status() == QDataStream::Ok && record.path.startsWith(QLatin1Char('/'));
    }

    bool sameItem(const QString& path, const AliasRecord& record, FileReference& out)
    {
        FileReference found;
        // The identity has to match as well as the path, so a new file under the old name is not
        // accepted.
        if (makeReference(path, found) != noErr || found.device != record.device || found.inode != record.inode)
            return false;
        out = found;
        return true;
    }

    // The item of that identity among the entries of the folder.
    bool searchFolder(const QString& folder, const AliasRecord& record, FileReference& out)
    {
        // Hidden and System bring in dot files and broken links. Subfolders are not entered, and
        // of several hard links to the item the first by name wins.
        const QStringList names
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            if (sameItem(joined(folder, name), record, out))
                return true;
        }
        return false;
    }

}

int newAlias(const FileReference* fromFile, const FileReference& target, Handle& out)
{
    out = 0;
    if (const int code = locate(target))
        return code;
    AliasRecord record { target.path, target.device, target.inode, QString() };
    if (fromFile) {
        if (const int code = locate(*fromFile))
            return code;
        // From /a/docs/x.txt to /a/img/p.png the stored path is "../img/p.png", counted from the
        // folder of fromFile.
        record.relativePath = QDir(folderOf(fromFile->path)).relativeFilePath(target.path);
    }
    const QByteArray bytes = serialised(record);
    out = newHandle(bytes.size());
    if (!out)
        return memFullErr;
    *handleData(out) = bytes;
    return noErr;
}

int resolveAlias(const FileReference* fromFile, Handle alias, FileReference& target, bool& wasChanged)
{
    QByteArray* bytes = handleData(alias);
    AliasRecord record;
    if (!bytes || !parsed(*bytes, record))
        return paramErr;
    QStringList candidates;
    // The relative path is tried first: if both files moved to /b together, "../img/p.png" from
    // /b/docs gives /b/img/p.png, where the stored full path would fail.
    if (fromFile && !fromFile->isNull() && !record.relativePath.isEmpty())
        candidates << QDir::cleanPath(joined(folderOf(fromFile->path), record.relativePath));
    candidates << record.path;
    FileReference found;
    bool located = false;
    for (const QString& path : std::as_const(candidates)) {
        if (sameItem(path, record, found)) {
            located = true;
            break;
        }
    }
    // Runs only when no candidate path matched, and finds an item renamed within its folder, since
    // a rename keeps the inode.
    for (qsizetype i = 0; !located && i < candidates.size(); ++i)
        located = searchFolder(folderOf(candidates.at(i)), record, found);
    if (!located)
        return fnfErr;
    wasChanged = found.path != record.path;
    // The new paths are written into the same handle, so the next call finds the item at once; a
    // caller that saved the bytes elsewhere must save them again.
    if (wasChanged) {
        record.path = found.path;
        if (fromFile && !fromFile->isNull())
            record.relativePath = QDir(folderOf(fromFile->path)).relativeFilePath(found.path);
        *bytes = serialised(record);
    }
    target = found;
    return noErr;
}

// ---- Forks

namespace {

    struct OpenFork {
        FileReference ref;
        bool writable = false;
        std::int64_t mark = 0;
    };

    std::map<ForkRefNum, OpenFork>& openForks()
    {
        // A map keeps its entries in place, so a pointer from forkOf stays valid while other forks
        // open and close.
        static std::map<ForkRefNum, OpenFork> forks;
        return forks;
    }

    // The fork's bytes; a file without the attribute has an empty fork.
    int readAttribute(const QString& path, QByteArray& out)
    {
        const QByteArray local = localPath(path);
        for (int attempt = 0; attempt < 4; ++attempt) {
            // The first call asks only for the size and the second fetches the bytes. After four
            // rounds in which the attribute kept growing, the answer is ioErr.
            const ssize_t size = getxattr(local.constData(), kForkAttribute, nullptr, 0);
            if (size < 0) {
                if (errno == ENODATA) {
                    out.clear();
                    return noErr;
                }
                return codeForErrno(errno);
            }
            out.resize(size);
            const ssize_t read = getxattr(local.constData(), kForkAttribute, out.data(), size_t(out.size()));
            if (read >= 0) {
                // The attribute may have shrunk between the two calls, so the array is cut to what
                // was read.
                out.resize(read);
                return noErr;
            }
            if (errno != ERANGE) // ERANGE: the attribute grew in between; ask again
                return codeForErrno(errno);
        }
        return ioErr;
    }

    OpenFork* forkOf(ForkRefNum fork)
    {
        const auto it = openForks().find(fork);
        return it == openForks().end() ? nullptr : &it->second;
    }

}

QString resourceForkName()
{
    return QStringLiteral("RESOURCE_FORK");
}

int openFork(const FileReference& ref, const QString& forkName, int permission, ForkRefNum& out)
{
    out = 0;
    if (forkName != resourceForkName())
        return errFSForkNotFound;
    if (const int code = locate(ref))
        return code;
    if (!QFileInfo(ref.path).isFile())
        return notAFileErr;
    QByteArray bytes;
    // The bytes are not used here; the read brings out a file system without attributes or a
    // denied access at opening time.
    if (const int code = readAttribute(ref.path, bytes))
        return code;
    const bool writable = permission == fsWrPerm;
    if (writable && access(localPath(ref.path).constData(), W_OK) != 0)
        return permErr;
    // Takes the lowest free number, so a closed fork's number is soon used again. Counting starts
    // at 1 because 0 in out means no fork.
    ForkRefNum number = 1;
    while (openForks().contains(number)) {
        if (number == INT16_MAX)
            return -42; // too many files open
        ++number;
    }
    // No descriptor is held: each read and write goes back to the file by its path.
    openForks()[number] = OpenFork { ref, writable, 0 };
    out = number;
    return noErr;
}

int closeFork(ForkRefNum fork)
{
    // Nothing needs flushing, as writeFork stores its bytes at once; closing a number twice gives
    // rfNumErr.
    return openForks().erase(fork) ? noErr : rfNumErr;
}

int getForkSize(ForkRefNum fork, std::int64_t& size)
{
    const OpenFork* open = forkOf(fork);
    if (!open)
        return rfNumErr;
    QByteArray bytes;
    if (const int code = readAttribute(open->ref.path, bytes))
        return code;
    size = bytes.size();
    return noErr;
}

int readFork(
    ForkRefNum fork, int positionMode, std::int64_t offset, char* buffer, std::int64_t count, std::int64_t& actual)
{
    actual = 0;
    OpenFork* open = forkOf(fork);
    if (!open)
        return rfNumErr;
    if (count < 0 || offset < 0 || (count > 0 && !buffer))
        return paramErr;
    QByteArray bytes;
    if (const int code = readAttribute(open->ref.path, bytes))
        return code;
    // The offset counts only with fsFromStart; in other modes the read goes on from the mark.
    const std::int64_t from = positionMode == fsFromStart ? offset : open->mark;
    if (from >= bytes.size())
        return count == 0 ? noErr : eofErr;
    // A short read still delivers: with 10 bytes, the mark at 8 and a count of 5, it copies 2,
    // moves the mark to 10 and returns eofErr. The caller must look at actual as well as the code.
    actual = std::min<std::int64_t>(count, bytes.size() - from);
    std::copy_n(bytes.constData() + from, actual, buffer);
    open->mark = from + actual;
    return actual == count ? noErr : eofErr;
}

int writeFork(
    ForkRefNum fork, int positionMode, std::int64_t offset, const char* bytes, std::int64_t count, std::int64_t& actual)
{
    actual = 0;
    OpenFork* open = forkOf(fork);
    if (!open)
        return rfNumErr;
    if (!open->writable)
        return wrPermErr;
    if (count < 0 || offset < 0 || (count > 0 && !bytes))
        return paramErr;
    QByteArray content;
    if (const int code = readAttribute(open->ref.path, content))
        return code;
    const std::int64_t at = positionMode == fsFromStart ? offset : open->mark;
    if (at + count > kMaxHandleSize)
        return dskFulErr;
    // Fills the gap with zeros: with 4 bytes and a write of 3 at offset 6, two zeros are added and
    // the fork ends with 9 bytes.
    if (at > content.size())
        content.append(QByteArray(at - content.size(), '\0'));
    // Overwrites what is there and extends past the end: 5 bytes at 8 in a 10-byte fork replace 2
    // and leave 13.
    content.replace(at, std::min<std::int64_t>(count, content.size() - at), QByteArray(bytes, count));
    // The attribute is replaced whole: a failed write leaves the fork as it was.
    if (setxattr(localPath(open->ref.path).constData(), kForkAttribute, content.constData(), size_t(content.size()), 0)
        != 0)
        return codeForErrno(errno == E2BIG ? ENOSPC : errno);
    // The mark and the count change only after the attribute is stored, so a failed write reports
    // 0 bytes and can be repeated from the same place.
    open->mark = at + count;
    actual = count;
    return noErr;
}

int deleteFork(const FileReference& ref, const QString& forkName)
{
    if (forkName != resourceForkName())
        return errFSForkNotFound;
    if (const int code = locate(ref))
        return code;
    // A missing attribute is an error here, errFSForkNotFound, although reading treats it as an
    // empty fork.
    if (removexattr(localPath(ref.path).constData(), kForkAttribute) != 0)
        return codeForErrno(errno);
    return noErr;
}

int openForkCount()
{
    return int(openForks().size());
}

}
