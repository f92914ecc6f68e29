// The module that ties the wrappers together: the type factory that turns any platform reference into the
// wrapper of its kind, the element callback records through which platform collections hold counts of
// their elements, and the hook through which a dictionary walk reaches the caller's applier.
#pragma once

#include "platform/macos/CFCore.h"

#include <cstdint>
#include <map>
#include <memory>

class CFObject;

// Makes the wrapper of one platform type (one per wrapper class, registered with the factory).
class iCFConstructor {
public:
    virtual ~iCFConstructor() = default;
    // A new wrapper that takes over one count of the reference.
    virtual std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) = 0;
    virtual CFCore::TypeID TypeID() = 0;
};

// Visits one dictionary entry (CFDictionary::ApplyFunction).
class iCFDictionaryApplier {
public:
    virtual ~iCFDictionaryApplier() = default;
    virtual void ApplyEntry(
        const std::shared_ptr<CFObject>& key, const std::shared_ptr<CFObject>& value, std::uintptr_t context)
        = 0;
};

// Marks the wrappers whose objects can stand in a property list.
class CFPropertyList {
public:
    virtual ~CFPropertyList() = default;
};

// The module's state: the factory, built on first use, and the applier of the current dictionary walk.
class CoreFoundationState {
public:
    static std::unique_ptr<CoreFoundationState> makeDefault();
    std::map<CFCore::TypeID, std::unique_ptr<iCFConstructor>> pFactory;
    std::shared_ptr<iCFDictionaryApplier> pCurDictionaryApplier;
};

namespace CoreFoundation {

// The wrapper of the reference's kind; nil for 0. A kind without a wrapper class raises
// KeyNotFoundException and leaves the reference's count as it was.
std::shared_ptr<CFObject> CreateObjectFromReference(std::uintptr_t reference, bool retain);
CFCore::TypeID GetTypeOfObject(std::uintptr_t reference);
void InitFactory();
void Retain(std::uintptr_t reference);

// The records handed to the platform when a wrapper makes a collection; the same record every time.
const CFCore::ArrayCallBacks* ArrayCallbacks();
const CFCore::DictionaryKeyCallBacks* DictionaryKeyCallbacks();
const CFCore::DictionaryValueCallBacks* DictionaryValueCallbacks();

std::uintptr_t RetainCallback(std::uintptr_t allocator, std::uintptr_t value);
void ReleaseCallback(std::uintptr_t allocator, std::uintptr_t value);
std::uintptr_t CopyDescriptionCallback(std::uintptr_t value);
bool EqualCallback(std::uintptr_t value1, std::uintptr_t value2);
CFCore::HashCode HashCallback(std::uintptr_t value);

CFCore::DictionaryApplierFunction GetDictionaryApplierFunction();
// Wraps key and value (each retained by its wrapper) and hands them to the current applier, if any.
void DictionaryApplierFunction(std::uintptr_t key, std::uintptr_t value, std::uintptr_t context);
void CustomDictionaryApplier(std::shared_ptr<iCFDictionaryApplier> applier);

}
