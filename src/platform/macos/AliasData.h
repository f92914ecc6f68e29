// One alias record: finds a file again by its path, or by its identity after it was renamed within its
// folder. The record's bytes can be stored and read back (GetData, the constructor from bytes); bytes that
// are no alias record resolve to nothing with a code, never to a wrong file.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

class FSRef;

class AliasData {
public:
    // Takes the handle over (0: no alias).
    explicit AliasData(std::uintptr_t handle);
    // An alias of the target, relative to fromFile when one is given. A nil target or an alias that
    // cannot be made raises NilObjectException carrying the code as its error number.
    AliasData(const FSRef* target, const FSRef* fromFile);
    // A record's bytes, as GetData gave them.
    explicit AliasData(const QByteArray& record);
    ~AliasData();
    AliasData(const AliasData&) = delete;
    AliasData& operator=(const AliasData&) = delete;

    std::uintptr_t Handle() const { return pAliasHandle; }
    int LastError() const { return pLastError; }
    // The item now, or nil with the code (2 no alias); wasChanged tells whether the record was brought up
    // to date and is left alone on failure.
    std::unique_ptr<FSRef> Resolve(bool& wasChanged);
    std::unique_ptr<FSRef> Resolve(const FSRef* fromFile, bool& wasChanged);
    // The record's bytes; no alias raises NilObjectException.
    QByteArray GetData() const;
    void Destructor();

private:
    std::unique_ptr<FSRef> resolve(const FSRef* fromFile, bool& wasChanged);
    std::uintptr_t pAliasHandle = 0;
    int pLastError = 0;
};
