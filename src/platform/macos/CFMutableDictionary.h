// A mutable platform dictionary and its edits. Setting a nil value (or 0) removes the key.
#pragma once

#include "platform/macos/CFDictionary.h"

class CFMutableDictionary : public CFDictionary {
public:
    CFMutableDictionary();
    CFMutableDictionary(std::uintptr_t reference, bool retain);

    // A nil key (or 0) raises CFNilObjectException with the operation's name.
    void Value(const CFObject* key, const CFObject* value);
    using CFDictionary::Value;
    void RawValue(std::uintptr_t key, std::uintptr_t value);
    using CFDictionary::RawValue;
    void Remove(const CFObject* key); // a nil key raises NilObjectException
    void RemoveRaw(std::uintptr_t key);
    void RemoveAll();
};
