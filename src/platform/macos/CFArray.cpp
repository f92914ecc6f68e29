// Arrays: built from wrappers or raw references, read wrapped or raw; the mutable form's edits.
#include "platform/macos/CFArray.h"

#include "platform/macos/CFMutableArray.h"

#include <algorithm>

namespace {
const QString kCFArray = QStringLiteral("CFArray");
const QString kCFMutableArray = QStringLiteral("CFMutableArray");

// The block holds plain numbers and keeps nothing alive, so the wrappers in the list must live
// until the references have been handed to an array.
QVector<std::uintptr_t> referencesOf(const QList<std::shared_ptr<CFObject>>& values)
{
    QVector<std::uintptr_t> block;
    block.reserve(values.size());
    for (const std::shared_ptr<CFObject>& value : values) {
        // One nil element rejects the whole list; no partial block is returned.
        if (!value)
            throw NilObjectException(QStringLiteral("A nil element"));
        block.append(value->GetReference());
    }
    return block;
}
}

CFArray::CFArray()
{
    makeEmpty();
}

CFArray::CFArray(const QList<std::shared_ptr<CFObject>>& values)
{
    // Handled apart because an empty vector may have a null data pointer, which makeFrom would
    // reject with an exception.
    if (values.isEmpty()) {
        makeEmpty();
        return;
    }
    const QVector<std::uintptr_t> block = referencesOf(values);
    makeFrom(block, block.size());
}

CFArray::CFArray(std::span<const std::uintptr_t> block, std::intptr_t count)
{
    makeFrom(block, count);
}

CFArray::CFArray(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

void CFArray::makeEmpty()
{
    takeOver(CFCore::arrayCreate(nullptr, 0, CoreFoundation::ArrayCallbacks()), kCFArray);
}

void CFArray::makeFrom(std::span<const std::uintptr_t> block, std::intptr_t count)
{
    // The pointer is tested before the count, so a null block raises even when the count is 0.
    if (!block.data())
        throw NilObjectException(QStringLiteral("No references given"));
    // The count can only shorten the block, never read past it: with 3 references, 5 becomes 3 and
    // -1 becomes 0, which makes an empty array.
    count = std::clamp<std::intptr_t>(count, 0, std::intptr_t(block.size()));
    takeOver(CFCore::arrayCreate(block.data(), count, CoreFoundation::ArrayCallbacks()), kCFArray);
}

std::intptr_t CFArray::Count() const
{
    AssertValidObject(QStringLiteral("Count"), kCFArray);
    return CFCore::arrayCount(Handle());
}

std::shared_ptr<CFObject> CFArray::Value(std::intptr_t index) const
{
    const std::uintptr_t raw = RawValue(index);
    // A zero reference is answered with nil and never reaches the wrapper factory.
    return raw ? CoreFoundation::CreateObjectFromReference(raw, true) : nullptr;
}

QList<std::shared_ptr<CFObject>> CFArray::Values(std::intptr_t start, std::intptr_t count) const
{
    QList<std::shared_ptr<CFObject>> wrappers;
    for (const std::uintptr_t raw : RawValues(start, count)) {
        // Zero references, and those the factory gives no wrapper for, are left out. The list can
        // therefore be shorter than the range asked for, and a position in it need not match the
        // array index.
        if (raw == 0)
            continue;
        if (std::shared_ptr<CFObject> wrapper = CoreFoundation::CreateObjectFromReference(raw, true))
            wrappers.append(std::move(wrapper));
    }
    return wrappers;
}

std::uintptr_t CFArray::RawValue(std::intptr_t index) const
{
    AssertValidObject(QStringLiteral("RawValue"), kCFArray);
    // The index is passed on as given; unlike RawValues, this does no clamping.
    return CFCore::arrayGetValueAtIndex(Handle(), index);
}

QVector<std::uintptr_t> CFArray::RawValues(std::intptr_t start, std::intptr_t count) const
{
    AssertValidObject(QStringLiteral("RawValues"), kCFArray);
    const std::intptr_t size = CFCore::arrayCount(Handle());
    start = std::max<std::intptr_t>(start, 0);
    // Start has to be raised to 0 before this, since the room left is measured from it. With 5
    // elements, start 3 and count 10 give 2; start 7 leaves -2, which is raised to 0, so the
    // result is empty and the vector is never sized negatively.
    count = std::clamp<std::intptr_t>(count, 0, std::max<std::intptr_t>(size - start, 0));
    QVector<std::uintptr_t> raws(count);
    // The vector is cut to the number the core reports as copied, so no unfilled zero entries
    // remain at its end.
    raws.resize(CFCore::arrayGetValues(Handle(), start, count, raws.data()));
    return raws;
}

std::shared_ptr<CFMutableArray> CFArray::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kCFArray);
    const std::uintptr_t copy = CFCore::arrayCreateMutableCopy(Handle());
    // The copy was created for this call, so the wrapper takes it with retain off; a failed copy
    // gives nil.
    return copy ? std::make_shared<CFMutableArray>(copy, false) : nullptr;
}

std::shared_ptr<CFObject> CFArrayConstructor::CreateObject(std::uintptr_t reference)
{
    return std::make_shared<CFArray>(reference, false);
}

// ---- CFMutableArray

CFMutableArray::CFMutableArray()
    : CFArray(Adopt {})
{
    // CFArray's default constructor would create an immutable array, so the base is entered
    // through the Adopt tag and the mutable array is made here.
    makeEmpty();
}

CFMutableArray::CFMutableArray(const QList<std::shared_ptr<CFObject>>& values)
    : CFMutableArray()
{
    // The whole list is converted before the first append, so a nil element raises before anything
    // is added.
    for (const std::uintptr_t raw : referencesOf(values))
        CFCore::arrayAppendValue(Handle(), raw);
}

CFMutableArray::CFMutableArray(std::span<const std::uintptr_t> block, std::intptr_t count)
    : CFMutableArray()
{
    // The delegated constructor has already finished, so the destructor runs when this throws and
    // the empty array made there is not left behind.
    if (!block.data())
        throw NilObjectException(QStringLiteral("No references given"));
    // Same rule as in makeFrom: a negative count appends nothing, and one beyond the block stops
    // at its end.
    count = std::clamp<std::intptr_t>(count, 0, std::intptr_t(block.size()));
    for (std::intptr_t i = 0; i < count; ++i)
        CFCore::arrayAppendValue(Handle(), block[size_t(i)]);
}

CFMutableArray::CFMutableArray(std::uintptr_t reference, bool retain)
    : CFArray(reference, retain)
{
}

void CFMutableArray::makeEmpty()
{
    takeOver(CFCore::arrayCreateMutable(CoreFoundation::ArrayCallbacks()), kCFMutableArray);
}

void CFMutableArray::Append(const CFObject* value)
{
    AssertValidObject(QStringLiteral("Append"), kCFMutableArray);
    // The array is checked before the argument, so an invalid array is reported first when both
    // are bad.
    if (!value)
        throw CFNilObjectException(QStringLiteral("Append"), kCFMutableArray);
    CFCore::arrayAppendValue(Handle(), value->GetReference());
}

void CFMutableArray::RawAppend(std::uintptr_t value)
{
    AssertValidObject(QStringLiteral("RawAppend:Integer"), kCFMutableArray);
    if (value == 0)
        throw CFNilObjectException(QStringLiteral("RawAppend:Integer"), kCFMutableArray);
    CFCore::arrayAppendValue(Handle(), value);
}

// Shared by both public inserts, which must have checked the array and the value first.
void CFMutableArray::insert(std::intptr_t index, std::uintptr_t value)
{
    const std::intptr_t size = CFCore::arrayCount(Handle());
    // The upper limit is the size itself, so inserting at the end is allowed. With 3 elements,
    // index 9 becomes 3 and appends, while -1 becomes 0 and inserts at the front.
    CFCore::arrayInsertValueAtIndex(Handle(), std::clamp<std::intptr_t>(index, 0, size), value);
}

void CFMutableArray::Insert(std::intptr_t index, const CFObject* value)
{
    AssertValidObject(QStringLiteral("Insert"), kCFMutableArray);
    if (!value)
        throw CFNilObjectException(QStringLiteral("Insert"), kCFMutableArray);
    insert(index, value->GetReference());
}

void CFMutableArray::RawInsert(std::intptr_t index, std::uintptr_t value)
{
    AssertValidObject(QStringLiteral("RawInsert:Integer"), kCFMutableArray);
    if (value == 0)
        throw CFNilObjectException(QStringLiteral("RawInsert:Integer"), kCFMutableArray);
    insert(index, value);
}

void CFMutableArray::set(std::intptr_t index, std::uintptr_t value)
{
    // On an empty array the last index is -1: the element is appended instead.
    const std::intptr_t size = CFCore::arrayCount(Handle());
    // The limit is the last element, not the size as in insert: with 3 elements, index 7 becomes 2
    // and replaces the last one. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp does not permit.
    CFCore::arraySetValueAtIndex(
        Handle(), std::clamp<std::intptr_t>(index, 0, std::max<std::intptr_t>(size - 1, 0)), value);
}

void CFMutableArray::Value(std::intptr_t index, const CFObject* value)
{
    AssertValidObject(QStringLiteral("Value"), kCFMutableArray);
    if (!value)
        throw CFNilObjectException(QStringLiteral("Value"), kCFMutableArray);
    set(index, value->GetReference());
}

void CFMutableArray::RawValue(std::intptr_t index, std::uintptr_t value)
{
    AssertValidObject(QStringLiteral("RawValue:Integer"), kCFMutableArray);
    if (value == 0)
        throw CFNilObjectException(QStringLiteral("RawValue:Integer"), kCFMutableArray);
    set(index, value);
}

void CFMutableArray::Remove(std::intptr_t index)
{
    AssertValidObject(QStringLiteral("Remove"), kCFMutableArray);
    // The index is not clamped, unlike in insert and set, so an index out of range is not turned
    // into the removal of a neighbouring element.
    CFCore::arrayRemoveValueAtIndex(Handle(), index);
}

void CFMutableArray::RemoveAll()
{
    AssertValidObject(QStringLiteral("RemoveAll"), kCFMutableArray);
    // The handle stays the same, so this object can be filled again afterwards.
    CFCore::arrayRemoveAllValues(Handle());
}

void CFMutableArray::Exchange(std::intptr_t index1, std::intptr_t index2)
{
    AssertValidObject(QStringLiteral("Exchange"), kCFMutableArray);
    // Both indexes go to the core as given, without clamping.
    CFCore::arrayExchangeValuesAtIndices(Handle(), index1, index2);
}
