// One file reference: names a file or folder by its canonical path and its identity on the device, and
// turns back into a folder item (a QFileInfo; an empty one is no item) only while that path still leads
// to the same item. Constructors and catalog reads raise FSRefException; the other operations keep their
// result code in LastError() (0 on success) and answer nil or the code.
#pragma once

#include "platform/macos/FSCatalogInfo.h"
#include "platform/macos/FileManagerCore.h"

#include <QByteArray>
#include <QFileInfo>
#include <memory>

class AliasData;
class ForkRef;

class FSRef {
public:
    // The item's reference: 2 when the item is nil or does not exist.
    explicit FSRef(const QFileInfo& item);
    // The folder with that ID on the volume (volumes are numbered -1, -2...; only a root can be reached).
    FSRef(int volumeRefNum, std::uint64_t directoryID);
    // The volume's root folder; the code is also kept in LastError before it is raised.
    explicit FSRef(int volumeRefNum);
    // Takes the record over unchanged (it may be nil or refer to nothing: later calls report it).
    explicit FSRef(std::shared_ptr<FileManagerCore::FileReference> record);

    std::shared_ptr<FileManagerCore::FileReference> GetFSRefStruct() const { return pFSRefStruct; }
    // Raises FSRefException with the code; no record raises NilObjectException.
    std::unique_ptr<FSCatalogInfo> GetCatalogInfo(std::uint32_t whichInfo);
    // The item, or no item with LastError 3 (no record), -35 (its volume is gone), -43 (nothing there now)
    // or another code.
    QFileInfo GetFolderItem();
    operator QFileInfo() { return GetFolderItem(); }
    int LastError() const { return pLastError; }

    // A new 16-byte block: owner, group, mode, 0.
    QByteArray GetPermissions();
    int SetCatalogInfo(const FSCatalogInfo* info, std::uint32_t whichInfo);
    int SetPermissions(const QByteArray& block);
    int CopyPermissions(FSRef* source);

    // An alias of this item, made relative to the other item when one is given.
    std::unique_ptr<AliasData> GetAlias(const FSRef* relativeTo);
    // The resource fork opened for reading (or writing), or nil with the code in LastError.
    std::unique_ptr<ForkRef> OpenResFork(bool writable);
    int DeleteResourceFork();

private:
    std::shared_ptr<FileManagerCore::FileReference> pFSRefStruct;
    int pLastError = 0;
};
