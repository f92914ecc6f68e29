// A platform array whose elements are platform objects. Built from wrappers or raw references, it holds a
// count of each element (the callback record of CoreFoundation). Elements are read as new wrappers with
// counts of their own, or raw: borrowed references, valid while the array holds them.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

#include <QList>
#include <QVector>
#include <memory>
#include <span>

class CFMutableArray;

class CFArray : public CFObject, public CFPropertyList {
public:
    CFArray(); // empty
    // The wrappers' references in order; a nil element raises NilObjectException. No elements makes an
    // empty array (mutable for a CFMutableArray).
    explicit CFArray(const QList<std::shared_ptr<CFObject>>& values);
    // The first count references of the block (cut to it); a nil block raises NilObjectException.
    CFArray(std::span<const std::uintptr_t> block, std::intptr_t count);
    CFArray(std::uintptr_t reference, bool retain);

    std::intptr_t Count() const;
    // A new wrapper of the element, nil for a zero element or an index outside the array.
    std::shared_ptr<CFObject> Value(std::intptr_t index) const;
    // One wrapper per non-zero element of the range.
    QList<std::shared_ptr<CFObject>> Values(std::intptr_t start, std::intptr_t count) const;
    // Borrowed; 0 outside the array.
    std::uintptr_t RawValue(std::intptr_t index) const;
    // The range's references, cut to the array (a start below 0 counts from 0).
    QVector<std::uintptr_t> RawValues(std::intptr_t start, std::intptr_t count) const;
    std::shared_ptr<CFMutableArray> GetMutableCopy() const;

protected:
    struct Adopt { };
    explicit CFArray(Adopt) { }
    virtual void makeEmpty();
    void makeFrom(std::span<const std::uintptr_t> block, std::intptr_t count);
};

class CFArrayConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::arrayTypeID(); }
};
