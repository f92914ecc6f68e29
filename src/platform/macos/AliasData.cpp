// Alias records over the file-system core.
#include "platform/macos/AliasData.h"

#include "framework/RuntimeException.h"
#include "platform/macos/FSRef.h"

namespace {
constexpr int kMissing = 2;
constexpr int kNoBlock = 3;
}

AliasData::AliasData(std::uintptr_t handle)
    : pAliasHandle(handle)
{
}

AliasData::AliasData(const FSRef* target, const FSRef* fromFile)
{
    if (!target || !target->GetFSRefStruct()) {
        pLastError = kMissing;
        throw NilObjectException(QStringLiteral("No item to make an alias of"));
    }
    const auto from = fromFile ? fromFile->GetFSRefStruct() : nullptr;
    if (fromFile && !from) {
        pLastError = FileManagerCore::paramErr;
        throw NilObjectException(QStringLiteral("No item to make the alias relative to"));
    }
    pLastError = FileManagerCore::newAlias(from.get(), *target->GetFSRefStruct(), pAliasHandle);
    // Success is judged by the handle rather than by the code, so a constructed object always
    // starts with a handle.
    if (!pAliasHandle)
        throw NilObjectException(QStringLiteral("The alias could not be made"));
}

AliasData::AliasData(const QByteArray& record)
    : pAliasHandle(FileManagerCore::newHandle(record.size()))
{
    // The handle is allocated first and its contents are then replaced by the record; when it
    // yields no data, nothing is stored.
    if (QByteArray* bytes = FileManagerCore::handleData(pAliasHandle))
        *bytes = record;
}

AliasData::~AliasData()
{
    Destructor();
}

void AliasData::Destructor()
{
    // The member is zeroed as the handle is given up, so an explicit call followed by the real
    // destructor does not dispose of the same handle twice.
    FileManagerCore::disposeHandle(std::exchange(pAliasHandle, 0));
}

std::unique_ptr<FSRef> AliasData::Resolve(bool& wasChanged)
{
    return resolve(nullptr, wasChanged);
}

std::unique_ptr<FSRef> AliasData::Resolve(const FSRef* fromFile, bool& wasChanged)
{
    // This overload insists on a base: nil ends with code 2 and does not fall back to resolving
    // without one.
    if (!fromFile) {
        pLastError = kMissing;
        return nullptr;
    }
    return resolve(fromFile, wasChanged);
}

std::unique_ptr<FSRef> AliasData::resolve(const FSRef* fromFile, bool& wasChanged)
{
    if (!pAliasHandle) {
        pLastError = kMissing;
        return nullptr;
    }
    std::shared_ptr<FileManagerCore::FileReference> found;
    try {
        found = std::make_shared<FileManagerCore::FileReference>();
    } catch (const std::bad_alloc&) {
        pLastError = kNoBlock;
        return nullptr;
    }
    // A fromFile that holds no reference also gives null here, so the record is then resolved as
    // if no base had been passed.
    const auto from = fromFile ? fromFile->GetFSRefStruct() : nullptr;
    // The flag is collected in a local and copied out only after the code check, which keeps the
    // caller's variable untouched on failure.
    bool changed = false;
    pLastError = FileManagerCore::resolveAlias(from.get(), pAliasHandle, *found, changed);
    if (pLastError != 0)
        return nullptr;
    wasChanged = changed;
    return std::make_unique<FSRef>(found);
}

QByteArray AliasData::GetData() const
{
    if (!pAliasHandle)
        throw NilObjectException(QStringLiteral("The alias holds no record"));
    const QByteArray* bytes = FileManagerCore::handleData(pAliasHandle);
    // A handle without data gives empty bytes; only a missing handle raises.
    return bytes ? *bytes : QByteArray();
}
