// The type factory, the element callbacks and the dictionary applier hook.
#include "platform/macos/CoreFoundation.h"

#include "framework/RuntimeException.h"
#include "framework/Services.h"
#include "platform/macos/CFArray.h"
#include "platform/macos/CFBoolean.h"
#include "platform/macos/CFBundle.h"
#include "platform/macos/CFData.h"
#include "platform/macos/CFDate.h"
#include "platform/macos/CFDictionary.h"
#include "platform/macos/CFNumber.h"
#include "platform/macos/CFString.h"
#include "platform/macos/CFURL.h"

// Turns platform references into wrappers through a map from type ID to constructor, filled at the
// first request for a wrapper. The callback records let platform collections add and drop counts
// on the elements they hold. For a dictionary walk, the caller first sets an applier with
// CustomDictionaryApplier, then hands the platform the function from GetDictionaryApplierFunction,
// which wraps each entry and passes it on. The map and the applier live in one
// CoreFoundationState, reached through Service.
std::unique_ptr<CoreFoundationState> CoreFoundationState::makeDefault()
{
    return std::make_unique<CoreFoundationState>();
}

namespace CoreFoundation {

namespace {
    CoreFoundationState& state()
    {
        return Service<CoreFoundationState>::get();
    }
}

void InitFactory()
{
    // A type whose constructor is not listed here makes CreateObjectFromReference raise
    // KeyNotFoundException.
    std::unique_ptr<iCFConstructor> constructors[] = {
        std::make_unique<CFStringConstructor>(),
        std::make_unique<CFDataConstructor>(),
        std::make_unique<CFBooleanConstructor>(),
        std::make_unique<CFURLConstructor>(),
        std::make_unique<CFBundleConstructor>(),
        std::make_unique<CFNumberConstructor>(),
        std::make_unique<CFDateConstructor>(),
        std::make_unique<CFArrayConstructor>(),
        std::make_unique<CFDictionaryConstructor>(),
    };
    auto& factory = state().pFactory;
    factory.clear();
    for (auto& constructor : constructors) {
        // The ID has to be read before the move, which leaves the constructor pointer empty.
        const CFCore::TypeID type = constructor->TypeID();
        factory[type] = std::move(constructor);
    }
}

// With retain true the wrapper gets a count of its own and the caller keeps its count; with false
// the wrapper takes over the caller's count.
std::shared_ptr<CFObject> CreateObjectFromReference(std::uintptr_t reference, bool retain)
{
    if (reference == 0)
        return nullptr;
    if (state().pFactory.empty())
        InitFactory();
    const CFCore::TypeID type = GetTypeOfObject(reference);
    const auto found = state().pFactory.find(type);
    if (found == state().pFactory.end())
        throw KeyNotFoundException(QStringLiteral("No wrapper class for the platform type %1").arg(type));
    // The count is raised only after the lookup succeeded, so an unknown type leaves it untouched.
    if (retain)
        Retain(reference);
    // Undoes the retain when no wrapper came into being: a count of 1 went to 2 and returns to 1.
    // Without retain the count still belongs to the caller.
    try {
        return found->second->CreateObject(reference);
    } catch (...) {
        if (retain)
            CFCore::release(reference);
        throw;
    }
}

CFCore::TypeID GetTypeOfObject(std::uintptr_t reference)
{
    return CFCore::typeOf(reference);
}

void Retain(std::uintptr_t reference)
{
    if (reference != 0)
        CFCore::retain(reference);
}

const CFCore::ArrayCallBacks* ArrayCallbacks()
{
    static const CFCore::ArrayCallBacks record { 0, &RetainCallback, &ReleaseCallback, &CopyDescriptionCallback,
        &EqualCallback };
    return &record;
}

const CFCore::DictionaryKeyCallBacks* DictionaryKeyCallbacks()
{
    static const CFCore::DictionaryKeyCallBacks record { 0, &RetainCallback, &ReleaseCallback, &CopyDescriptionCallback,
        &EqualCallback, &HashCallback };
    return &record;
}

const CFCore::DictionaryValueCallBacks* DictionaryValueCallbacks()
{
    static const CFCore::DictionaryValueCallBacks record { 0, &RetainCallback, &ReleaseCallback,
        &CopyDescriptionCallback, &EqualCallback };
    return &record;
}

std::uintptr_t RetainCallback(std::uintptr_t, std::uintptr_t value)
{
    if (value != 0)
        CFCore::retain(value);
    // The collection stores what this returns, so the same reference must come back.
    return value;
}

void ReleaseCallback(std::uintptr_t, std::uintptr_t value)
{
    if (value != 0)
        CFCore::release(value);
}

std::uintptr_t CopyDescriptionCallback(std::uintptr_t value)
{
    return value ? CFCore::copyDescription(value) : 0;
}

bool EqualCallback(std::uintptr_t value1, std::uintptr_t value2)
{
    return CFCore::equal(value1, value2);
}

CFCore::HashCode HashCallback(std::uintptr_t value)
{
    return value ? CFCore::hash(value) : 0;
}

CFCore::DictionaryApplierFunction GetDictionaryApplierFunction()
{
    return &DictionaryApplierFunction;
}

void DictionaryApplierFunction(std::uintptr_t key, std::uintptr_t value, std::uintptr_t context)
{
    // The local copy keeps the applier alive even if ApplyEntry replaces the current one.
    const std::shared_ptr<iCFDictionaryApplier> applier = state().pCurDictionaryApplier;
    if (!applier)
        return;
    // The walk only lends key and value, so each wrapper takes its own count and may outlive the
    // walk.
    const std::shared_ptr<CFObject> keyObject = CreateObjectFromReference(key, true);
    const std::shared_ptr<CFObject> valueObject = CreateObjectFromReference(value, true);
    applier->ApplyEntry(keyObject, valueObject, context);
}

void CustomDictionaryApplier(std::shared_ptr<iCFDictionaryApplier> applier)
{
    // The applier stays set, and alive, until the next call; a null one makes the walk skip its
    // entries.
    state().pCurDictionaryApplier = std::move(applier);
}

}
