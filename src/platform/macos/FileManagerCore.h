// Our own small file-system core under the File Manager wrappers: file references (a canonical path plus
// the file's identity), catalog information and permissions over stat/chmod, relocatable memory handles,
// alias records that find a file again after a rename within its folder, and resource forks kept in the
// extended attribute "user.plotweave.rsrc". Results are the File Manager's result codes (0 for success).
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace FileManagerCore {

// The result codes the wrappers pass on.
enum ResultCode : int {
    noErr = 0,
    dskFulErr = -34,
    nsvErr = -35, // no such volume
    ioErr = -36,
    eofErr = -39,
    fnfErr = -43, // file not found
    paramErr = -50,
    rfNumErr = -51, // not an open fork
    permErr = -54,
    wrPermErr = -61,
    memFullErr = -108,
    dirNFErr = -120,
    errFSForkNotFound = -1437,
    errFSAttributesNotSupported = -1439, // the file system keeps no user attributes
    afpAccessDenied = -5000,
};

// One file or folder: its canonical absolute path (the item itself, a symbolic link not followed) and its
// identity on the device. A record of zeros refers to nothing.
struct FileReference {
    QString path;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool isNull() const { return path.isEmpty(); }
};

// The catalog-information bits the wrappers use.
enum CatalogInfoBits : std::uint32_t {
    kFSCatInfoParentDirID = 0x8,
    kFSCatInfoNodeID = 0x10,
    kFSCatInfoPermissions = 0x400,
};

// Catalog information: the node's identity, its folder's and its permissions (owner, group, mode, 0).
struct CatalogInfo {
    std::uint64_t nodeID = 0;
    std::uint64_t parentDirID = 0;
    std::array<std::uint32_t, 4> permissions {};
};

// The reference of an existing item; fnfErr (or the errno's code) when it cannot be reached.
int makeReference(const QString& path, FileReference& out);
// Where the reference's item is now: noErr when its path still leads to the same item.
int locate(const FileReference& ref);
// The reference of the folder that holds the item (itself for the root).
int parentReference(const FileReference& ref, FileReference& out);
int getCatalogInfo(const FileReference& ref, std::uint32_t whichInfo, CatalogInfo& out);
int setCatalogInfo(const FileReference& ref, std::uint32_t whichInfo, const CatalogInfo& info);

// Volumes are numbered -1, -2... in the order the system lists its mounts.
int volumeRoot(int volumeRefNum, FileReference& out);
// The folder with that identity on the volume: only its root can be reached by number here (the system
// opens no folder by its number for an ordinary program).
int directoryReference(int volumeRefNum, std::uint64_t dirID, FileReference& out);

// The code for an errno value.
int codeForErrno(int error);

// Relocatable memory: a handle is pointer-sized, 0 is none; an unknown handle is refused, never followed.
using Handle = std::uintptr_t;
Handle newHandle(qsizetype size);
void disposeHandle(Handle handle);
// The handle's bytes, nullptr for an unknown handle.
QByteArray* handleData(Handle handle);

// Alias records. The record keeps the target's path, its identity and, when made relative to a file,
// the target's path relative to that file's folder.
int newAlias(const FileReference* fromFile, const FileReference& target, Handle& out);
// Finds the target: by its path when that still leads to the same item, else by its identity among the
// items of its folder (a rename within the folder); the record is brought up to date then (changed).
int resolveAlias(const FileReference* fromFile, Handle alias, FileReference& target, bool& wasChanged);

// Forks: only the resource fork exists here, in the extended attribute.
QString resourceForkName();
enum ForkPermission : int { fsRdPerm = 1, fsWrPerm = 2 };
enum PositionMode : int { fsAtMark = 0, fsFromStart = 1 };
using ForkRefNum = std::int16_t;
int openFork(const FileReference& ref, const QString& forkName, int permission, ForkRefNum& out);
int closeFork(ForkRefNum fork);
int getForkSize(ForkRefNum fork, std::int64_t& size);
int readFork(
    ForkRefNum fork, int positionMode, std::int64_t offset, char* buffer, std::int64_t count, std::int64_t& actual);
int writeFork(ForkRefNum fork, int positionMode, std::int64_t offset, const char* bytes, std::int64_t count,
    std::int64_t& actual);
int deleteFork(const FileReference& ref, const QString& forkName);
// The number of forks open now (tests check that every fork was closed).
int openForkCount();

}
