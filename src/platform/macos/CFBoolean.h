// One of the platform's two shared Boolean objects: every wrapper of true holds the same object (and a
// count of its own of it).
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

class CFBoolean : public CFObject, public CFPropertyList {
public:
    explicit CFBoolean(bool value);
    CFBoolean(std::uintptr_t reference, bool retain);

    bool Value() const;
    explicit operator bool() const { return Value(); }
    CFBoolean& operator=(bool value);
};

class CFBooleanConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::booleanTypeID(); }
};
