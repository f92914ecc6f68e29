// Dictionaries: built from wrappers or raw references, read wrapped or raw, walked; the mutable form's edits.
#include "platform/macos/CFDictionary.h"

#include "platform/macos/CFMutableDictionary.h"

#include <algorithm>

namespace {
// Wraps a platform dictionary whose keys and values can be passed as wrapper objects or as raw
// references. The wrapper methods mostly unpack their arguments, call the raw ones and wrap what
// comes back. Raw references read out are borrowed, while wrappers made from them hold a count of
// their own. In the mutable form, setting a nil value removes the key.
const QString kCFDictionary = QStringLiteral("CFDictionary");
const QString kCFMutableDictionary = QStringLiteral("CFMutableDictionary");

// Retains because the reference is borrowed from the dictionary; the wrapper then stays usable
// after the entry is removed. A reference of 0 gives a nil wrapper.
std::shared_ptr<CFObject> wrapped(std::uintptr_t raw)
{
    return raw ? CoreFoundation::CreateObjectFromReference(raw, true) : nullptr;
}

QList<std::shared_ptr<CFObject>> wrappedAll(const QVector<std::uintptr_t>& raws)
{
    QList<std::shared_ptr<CFObject>> wrappers;
    wrappers.reserve(raws.size());
    for (const std::uintptr_t raw : raws)
        wrappers.append(wrapped(raw));
    return wrappers;
}
}

CFDictionary::CFDictionary(
    std::span<const std::uintptr_t> keys, std::span<const std::uintptr_t> values, std::intptr_t count)
{
    // A default-made span has no address, so it raises even when count is 0; empty lists in the
    // other constructor give an empty dictionary.
    if (!keys.data() || !values.data())
        throw CFNilObjectException(QStringLiteral("Constructor(MemoryBlocks)"), kCFDictionary);
    // The count is cut to the shorter block: 3 keys, 2 values and a count of 5 make 2 entries.
    count = std::clamp<std::intptr_t>(count, 0, std::intptr_t(std::min(keys.size(), values.size())));
    takeOver(CFCore::dictionaryCreate(keys.data(), values.data(), count, CoreFoundation::DictionaryKeyCallbacks(),
                 CoreFoundation::DictionaryValueCallbacks()),
        kCFDictionary);
}

CFDictionary::CFDictionary(const QList<std::shared_ptr<CFObject>>& keys, const QList<std::shared_ptr<CFObject>>& values)
{
    // Surplus values are allowed and ignored, since the loop below runs over the keys.
    if (values.size() < keys.size())
        throw OutOfBoundsException(QStringLiteral("Fewer values than keys"));
    // These blocks hold plain references without counts; the caller's wrappers keep the objects
    // alive until the dictionary is created. A nil entry throws before that, so no platform object
    // has been made yet.
    QVector<std::uintptr_t> keyBlock;
    QVector<std::uintptr_t> valueBlock;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (!keys.at(i) || !values.at(i))
            throw NilObjectException(QStringLiteral("A nil key or value"));
        keyBlock.append(keys.at(i)->GetReference());
        valueBlock.append(values.at(i)->GetReference());
    }
    takeOver(CFCore::dictionaryCreate(keyBlock.constData(), valueBlock.constData(), keyBlock.size(),
                 CoreFoundation::DictionaryKeyCallbacks(), CoreFoundation::DictionaryValueCallbacks()),
        kCFDictionary);
}

CFDictionary::CFDictionary(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

std::intptr_t CFDictionary::Count() const
{
    AssertValidObject(QStringLiteral("Count"), kCFDictionary);
    return CFCore::dictionaryCount(Handle());
}

std::shared_ptr<CFObject> CFDictionary::Value(const CFObject* key) const
{
    if (!key)
        throw NilObjectException(QStringLiteral("No key given"));
    // A key that isn't found comes back as 0 and so as a nil wrapper.
    return wrapped(RawValue(key->GetReference()));
}

// No count is added for the caller, who must retain the value to keep it beyond the entry's life.
std::uintptr_t CFDictionary::RawValue(std::uintptr_t key) const
{
    AssertValidObject(QStringLiteral("RawValue"), kCFDictionary);
    return CFCore::dictionaryGetValue(Handle(), key);
}

bool CFDictionary::HasKey(std::uintptr_t key) const
{
    AssertValidObject(QStringLiteral("HasKey"), kCFDictionary);
    return key != 0 && CFCore::dictionaryContainsKey(Handle(), key);
}

// A nil key answers false at once, without the check for a valid dictionary that the raw form
// makes; Value() throws for the same key.
bool CFDictionary::HasKey(const CFObject* key) const
{
    return key && HasKey(key->GetReference());
}

void CFDictionary::ApplyFunction(std::shared_ptr<iCFDictionaryApplier> applier, std::uintptr_t context) const
{
    AssertValidObject(QStringLiteral("ApplyFunction"), kCFDictionary);
    if (!applier)
        throw CFNilObjectException(QStringLiteral("ApplyFunction"), kCFDictionary);
    // The platform call takes only a function and a context, so the applier can't travel with it
    // and has to be registered before the walk starts.
    CoreFoundation::CustomDictionaryApplier(std::move(applier));
    CFCore::dictionaryApplyFunction(Handle(), CoreFoundation::GetDictionaryApplierFunction(), context);
}

void CFDictionary::GetRawKeysAndValues(QVector<std::uintptr_t>& keys, QVector<std::uintptr_t>& values) const
{
    AssertValidObject(QStringLiteral("GetRawKeysAndValues"), kCFDictionary);
    // Both blocks get their full size first, because the call writes through bare pointers and
    // can't enlarge them.
    QVector<std::uintptr_t> newKeys(CFCore::dictionaryCount(Handle()));
    QVector<std::uintptr_t> newValues(newKeys.size());
    CFCore::dictionaryGetKeysAndValues(Handle(), newKeys.data(), newValues.data());
    // The caller's lists change only once both blocks are filled. A key and its value share the
    // same index.
    keys = std::move(newKeys);
    values = std::move(newValues);
}

void CFDictionary::GetKeysAndValues(
    QList<std::shared_ptr<CFObject>>& keys, QList<std::shared_ptr<CFObject>>& values) const
{
    QVector<std::uintptr_t> rawKeys;
    QVector<std::uintptr_t> rawValues;
    GetRawKeysAndValues(rawKeys, rawValues);
    QList<std::shared_ptr<CFObject>> newKeys;
    QList<std::shared_ptr<CFObject>> newValues;
    // value(i) yields 0 past the end of a block, which would become a nil wrapper and not a bad
    // read.
    for (qsizetype i = 0; i < std::max(rawKeys.size(), rawValues.size()); ++i) {
        newKeys.append(wrapped(rawKeys.value(i)));
        newValues.append(wrapped(rawValues.value(i)));
    }
    keys = std::move(newKeys);
    values = std::move(newValues);
}

QVector<std::uintptr_t> CFDictionary::GetRawKeys() const
{
    AssertValidObject(QStringLiteral("GetRawKeys"), kCFDictionary);
    QVector<std::uintptr_t> keys(CFCore::dictionaryCount(Handle()));
    // Only keys are asked for. To match keys with values, use GetRawKeysAndValues(), which fetches
    // both in one call.
    CFCore::dictionaryGetKeysAndValues(Handle(), keys.data(), nullptr);
    return keys;
}

QList<std::shared_ptr<CFObject>> CFDictionary::GetKeys() const
{
    return wrappedAll(GetRawKeys());
}

QVector<std::uintptr_t> CFDictionary::GetRawValues() const
{
    AssertValidObject(QStringLiteral("GetRawValues"), kCFDictionary);
    QVector<std::uintptr_t> values(CFCore::dictionaryCount(Handle()));
    CFCore::dictionaryGetKeysAndValues(Handle(), nullptr, values.data());
    return values;
}

QList<std::shared_ptr<CFObject>> CFDictionary::GetValues() const
{
    return wrappedAll(GetRawValues());
}

std::shared_ptr<CFMutableDictionary> CFDictionary::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kCFDictionary);
    const std::uintptr_t copy = CFCore::dictionaryCreateMutableCopy(Handle());
    // The new copy already has a count for this wrapper, so it is not retained again.
    return copy ? std::make_shared<CFMutableDictionary>(copy, false) : nullptr;
}

std::shared_ptr<CFObject> CFDictionaryConstructor::CreateObject(std::uintptr_t reference)
{
    return std::make_shared<CFDictionary>(reference, false);
}

// ---- CFMutableDictionary

CFMutableDictionary::CFMutableDictionary()
    : CFDictionary(Adopt {})
{
    // Uses the same callbacks as the immutable constructors, so both forms treat their keys and
    // values alike.
    takeOver(CFCore::dictionaryCreateMutable(
                 CoreFoundation::DictionaryKeyCallbacks(), CoreFoundation::DictionaryValueCallbacks()),
        kCFMutableDictionary);
}

CFMutableDictionary::CFMutableDictionary(std::uintptr_t reference, bool retain)
    : CFDictionary(reference, retain)
{
}

void CFMutableDictionary::Value(const CFObject* key, const CFObject* value)
{
    AssertValidObject(QStringLiteral("Value"), kCFMutableDictionary);
    if (!key)
        throw CFNilObjectException(QStringLiteral("Value"), kCFMutableDictionary);
    // The key is checked first, so nil for both arguments throws and removes nothing.
    if (!value) {
        Remove(key);
        return;
    }
    RawValue(key->GetReference(), value->GetReference());
}

void CFMutableDictionary::RawValue(std::uintptr_t key, std::uintptr_t value)
{
    AssertValidObject(QStringLiteral("RawValue"), kCFMutableDictionary);
    if (key == 0)
        throw CFNilObjectException(QStringLiteral("RawValue"), kCFMutableDictionary);
    // The same rule again for callers that come straight here with raw references.
    if (value == 0) {
        RemoveRaw(key);
        return;
    }
    CFCore::dictionarySetValue(Handle(), key, value);
}

void CFMutableDictionary::Remove(const CFObject* key)
{
    if (!key)
        throw NilObjectException(QStringLiteral("No key given"));
    // A wrapper whose reference is 0 passes the test above and is caught in RemoveRaw().
    RemoveRaw(key->GetReference());
}

void CFMutableDictionary::RemoveRaw(std::uintptr_t key)
{
    // Errors are reported under the name Remove, whichever of the two methods was called.
    AssertValidObject(QStringLiteral("Remove"), kCFMutableDictionary);
    if (key == 0)
        throw CFNilObjectException(QStringLiteral("Remove"), kCFMutableDictionary);
    CFCore::dictionaryRemoveValue(Handle(), key);
}

void CFMutableDictionary::RemoveAll()
{
    AssertValidObject(QStringLiteral("RemoveAll"), kCFMutableDictionary);
    // Only the entries go; the wrapper keeps the same dictionary, so other holders of the
    // reference see it emptied.
    CFCore::dictionaryRemoveAllValues(Handle());
}
