// The catalog-information record and its accessors.
#include "platform/macos/FSCatalogInfo.h"

#include "framework/RuntimeException.h"
#include "platform/macos/FSRefException.h"

#include <cstring>

// Holds one catalog record through a shared pointer and reads or writes its fields in place, so
// changes show to whoever got the pointer from GetFSCatalogInfoStruct.
FSCatalogInfo::FSCatalogInfo()
    : pFSCatalogInfoStruct(std::make_shared<FileManagerCore::CatalogInfo>())
{
}

FileManagerCore::CatalogInfo& FSCatalogInfo::record() const
{
    if (!pFSCatalogInfoStruct)
        throw FSRefException(4);
    return *pFSCatalogInfoStruct;
}

std::uint64_t FSCatalogInfo::NodeID() const
{
    return record().nodeID;
}

void FSCatalogInfo::NodeID(std::uint64_t value)
{
    record().nodeID = value;
}

QByteArray FSCatalogInfo::Permissions() const
{
    const auto& words = record().permissions;
    // The bytes are copied, so later changes to the record do not reach the returned block.
    return QByteArray(reinterpret_cast<const char*>(words.data()), qsizetype(sizeof words));
}

void FSCatalogInfo::Permissions(const QByteArray* block)
{
    auto& words = record().permissions;
    if (!block)
        throw NilObjectException(QStringLiteral("No permissions given"));
    // A longer block passes and its tail is ignored: of 20 bytes, the first 16 are copied.
    if (block->size() < qsizetype(sizeof words))
        throw FSRefException(4);
    std::memcpy(words.data(), block->constData(), sizeof words);
}
