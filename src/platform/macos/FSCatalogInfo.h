// One catalog-information record: the item's node ID, its folder's ID and its permissions (owner, group,
// mode, 0: four 32-bit words).
#pragma once

#include "platform/macos/FileManagerCore.h"

#include <QByteArray>
#include <memory>

class FSCatalogInfo {
public:
    FSCatalogInfo();

    // The record itself, not a copy.
    std::shared_ptr<FileManagerCore::CatalogInfo> GetFSCatalogInfoStruct() const { return pFSCatalogInfoStruct; }
    std::uint64_t NodeID() const;
    void NodeID(std::uint64_t value);
    // A new 16-byte block of the four words, in the machine's byte order.
    QByteArray Permissions() const;
    // The first 16 bytes of the block (a shorter block raises FSRefException 4); nil raises NilObjectException.
    void Permissions(const QByteArray* block);

private:
    FileManagerCore::CatalogInfo& record() const;
    std::shared_ptr<FileManagerCore::CatalogInfo> pFSCatalogInfoStruct;
};
