// A platform dictionary of platform objects. Keys match by the platform's equality (two strings of the
// same text are one key). Built from wrappers or raw references, it holds a count of each key and value;
// reads hand out new wrappers with counts of their own, or borrowed raw references.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

#include <QList>
#include <QVector>
#include <memory>
#include <span>

class CFMutableDictionary;

class CFDictionary : public CFObject, public CFPropertyList {
public:
    // The first count keys and values of the blocks (cut to the shorter); a nil block raises
    // CFNilObjectException ("Constructor(MemoryBlocks)").
    CFDictionary(std::span<const std::uintptr_t> keys, std::span<const std::uintptr_t> values, std::intptr_t count);
    // Key i goes with value i (extra values are ignored, missing ones raise); a nil element raises
    // NilObjectException.
    CFDictionary(const QList<std::shared_ptr<CFObject>>& keys, const QList<std::shared_ptr<CFObject>>& values);
    CFDictionary(std::uintptr_t reference, bool retain);

    std::intptr_t Count() const;
    // A new wrapper of the key's value, nil when absent; a nil key raises NilObjectException.
    std::shared_ptr<CFObject> Value(const CFObject* key) const;
    std::uintptr_t RawValue(std::uintptr_t key) const; // borrowed, 0 when absent
    bool HasKey(std::uintptr_t key) const;
    bool HasKey(const CFObject* key) const;
    // Calls the applier once per entry with new wrappers of key and value and the context.
    void ApplyFunction(std::shared_ptr<iCFDictionaryApplier> applier, std::uintptr_t context) const;
    void GetRawKeysAndValues(QVector<std::uintptr_t>& keys, QVector<std::uintptr_t>& values) const;
    // Key i goes with value i; a zero reference stays in its place as nil.
    void GetKeysAndValues(QList<std::shared_ptr<CFObject>>& keys, QList<std::shared_ptr<CFObject>>& values) const;
    QVector<std::uintptr_t> GetRawKeys() const;
    QList<std::shared_ptr<CFObject>> GetKeys() const;
    QVector<std::uintptr_t> GetRawValues() const;
    QList<std::shared_ptr<CFObject>> GetValues() const;
    std::shared_ptr<CFMutableDictionary> GetMutableCopy() const;

protected:
    struct Adopt { };
    explicit CFDictionary(Adopt) { }
};

class CFDictionaryConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::dictionaryTypeID(); }
};
