// File references over the file-system core.
#include "platform/macos/FSRef.h"

#include "framework/RuntimeException.h"
#include "platform/macos/AliasData.h"
#include "platform/macos/CarbonFileSystem.h"
#include "platform/macos/FSRefException.h"
#include "platform/macos/ForkRef.h"

namespace {

// Wraps a shared record of path and identity and hands the work to FileManagerCore, adding codes
// 2, 3 and 4 for failures found on this side. Constructors that look an item up run through made,
// which yields a filled record or an FSRefException. Catalog reads raise too and leave pLastError
// alone, while the other operations store their code there. Copies of an FSRef share the record
// but have separate last codes.
constexpr int kNoItem = 2;
constexpr int kNoBlock = 3;
constexpr int kOtherFailure = 4;

// Runs a constructor's work: an FSRefException passes unchanged, any other becomes code 4.
template <typename Work> std::shared_ptr<FileManagerCore::FileReference> made(Work work)
{
    try {
        auto record = std::make_shared<FileManagerCore::FileReference>();
        // A nonzero code is thrown inside the try, so the first handler must pass it on; the last
        // one would turn it into 4.
        if (const int code = work(*record))
            throw FSRefException(code);
        return record;
    } catch (const FSRefException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw FSRefException(kNoBlock);
    } catch (...) {
        throw FSRefException(kOtherFailure);
    }
}

}

FSRef::FSRef(const QFileInfo& item)
{
    // exists() follows links and is false for a link whose target is gone. The second test lets
    // such a link through, as it is an item itself.
    if (item.filePath().isEmpty() || !(item.exists() || item.isSymLink()))
        throw FSRefException(kNoItem);
    pFSRefStruct = made([&](FileManagerCore::FileReference& record) {
        return FileManagerCore::makeReference(item.absoluteFilePath(), record);
    });
}

FSRef::FSRef(int volumeRefNum, std::uint64_t directoryID)
{
    pFSRefStruct = made([&](FileManagerCore::FileReference& record) {
        return FileManagerCore::directoryReference(volumeRefNum, directoryID, record);
    });
}

FSRef::FSRef(int volumeRefNum)
{
    pFSRefStruct = made([&](FileManagerCore::FileReference& record) {
        pLastError = FileManagerCore::volumeRoot(volumeRefNum, record);
        return pLastError;
    });
}

FSRef::FSRef(std::shared_ptr<FileManagerCore::FileReference> record)
    : pFSRefStruct(std::move(record))
{
}

std::unique_ptr<FSCatalogInfo> FSRef::GetCatalogInfo(std::uint32_t whichInfo)
{
    // A missing record raises NilObjectException here, where GetFolderItem and SetCatalogInfo
    // report it as code 3.
    if (!pFSRefStruct)
        throw NilObjectException(QStringLiteral("The file reference holds no record"));
    auto info = std::make_unique<FSCatalogInfo>();
    const auto record = info->GetFSCatalogInfoStruct();
    if (!record)
        throw FSRefException(kOtherFailure);
    if (const int code = FileManagerCore::getCatalogInfo(*pFSRefStruct, whichInfo, *record))
        throw FSRefException(code);
    return info;
}

QFileInfo FSRef::GetFolderItem()
{
    if (!pFSRefStruct) {
        pLastError = kNoBlock;
        return QFileInfo();
    }
    // The path alone is not enough: if another item has taken its place, locate fails and the
    // caller gets no item.
    pLastError = FileManagerCore::locate(*pFSRefStruct);
    return pLastError == 0 ? QFileInfo(pFSRefStruct->path) : QFileInfo();
}

QByteArray FSRef::GetPermissions()
{
    // The temporary record lives until the end of this statement, and the returned block is a copy
    // of its words.
    return GetCatalogInfo(FileManagerCore::kFSCatInfoPermissions)->Permissions();
}

int FSRef::SetCatalogInfo(const FSCatalogInfo* info, std::uint32_t whichInfo)
{
    if (!info || !info->GetFSCatalogInfoStruct() || !pFSRefStruct) {
        pLastError = kNoBlock;
        return pLastError;
    }
    // Only the permissions bit has an effect in the core; other bits alone change nothing and give
    // 0, provided the item is still in place.
    pLastError = FileManagerCore::setCatalogInfo(*pFSRefStruct, whichInfo, *info->GetFSCatalogInfoStruct());
    return pLastError;
}

int FSRef::SetPermissions(const QByteArray& block)
{
    FSCatalogInfo info;
    try {
        // A block that is too short raises code 4 inside, but the caller sees 3: 12 bytes, for
        // example, end in the handler below.
        info.Permissions(&block);
    } catch (const RuntimeException&) {
        pLastError = kNoBlock;
        return pLastError;
    }
    return SetCatalogInfo(&info, FileManagerCore::kFSCatInfoPermissions);
}

// Owner and group are copied along with the mode. A failed read raises out of GetPermissions; a
// failed write is returned and kept in this object's LastError, not the source's.
int FSRef::CopyPermissions(FSRef* source)
{
    if (!source)
        throw NilObjectException(QStringLiteral("No file reference to copy the permissions from"));
    const QByteArray permissions = source->GetPermissions();
    if (permissions.isEmpty() || source->LastError() != 0)
        return source->LastError();
    return SetPermissions(permissions);
}

std::unique_ptr<AliasData> FSRef::GetAlias(const FSRef* relativeTo)
{
    return std::make_unique<AliasData>(this, relativeTo);
}

std::unique_ptr<ForkRef> FSRef::OpenResFork(bool writable)
{
    if (!pFSRefStruct) {
        pLastError = kNoBlock;
        return nullptr;
    }
    // LastError belongs to the latest request for the name, so it is checked right after this
    // call.
    const QString name = CarbonFileSystem::GetResForkName();
    if (CarbonFileSystem::LastError() != 0) {
        pLastError = CarbonFileSystem::LastError();
        return nullptr;
    }
    FileManagerCore::ForkRefNum fork = 0;
    pLastError = FileManagerCore::openFork(
        *pFSRefStruct, name, writable ? FileManagerCore::fsWrPerm : FileManagerCore::fsRdPerm, fork);
    return pLastError == 0 ? std::make_unique<ForkRef>(fork) : nullptr;
}

int FSRef::DeleteResourceFork()
{
    // The name is checked before the record here, the reverse of OpenResFork, so its code wins
    // when both are missing.
    const QString name = CarbonFileSystem::GetResForkName();
    if (CarbonFileSystem::LastError() != 0) {
        pLastError = CarbonFileSystem::LastError();
        return pLastError;
    }
    if (!pFSRefStruct) {
        pLastError = kNoBlock;
        return pLastError;
    }
    // A file that has no resource fork gives errFSForkNotFound, not success.
    pLastError = FileManagerCore::deleteFork(*pFSRefStruct, name);
    return pLastError;
}
