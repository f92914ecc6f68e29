// A mutable platform array and its edits. Indexes are clamped: inserting at or past the end appends,
// setting at or past the end replaces the last element (on an empty array it appends), removing outside
// the array does nothing. Elements take a count when they come in and give it back when they go.
// Storing a memory block's own address as an element is not offered: it could only ever crash.
#pragma once

#include "platform/macos/CFArray.h"

class CFMutableArray : public CFArray {
public:
    CFMutableArray();
    explicit CFMutableArray(const QList<std::shared_ptr<CFObject>>& values);
    CFMutableArray(std::span<const std::uintptr_t> block, std::intptr_t count);
    CFMutableArray(std::uintptr_t reference, bool retain);

    // A nil wrapper or a zero reference raises CFNilObjectException with the operation's name.
    void Append(const CFObject* value);
    void RawAppend(std::uintptr_t value);
    void Insert(std::intptr_t index, const CFObject* value);
    void RawInsert(std::intptr_t index, std::uintptr_t value);
    void Value(std::intptr_t index, const CFObject* value);
    using CFArray::Value;
    void RawValue(std::intptr_t index, std::uintptr_t value);
    using CFArray::RawValue;
    void Remove(std::intptr_t index);
    void RemoveAll();
    // Indexes outside the array do nothing.
    void Exchange(std::intptr_t index1, std::intptr_t index2);

protected:
    void makeEmpty() override;

private:
    void set(std::intptr_t index, std::uintptr_t value);
    void insert(std::intptr_t index, std::uintptr_t value);
};
