// A mutable platform string and the platform's edits in place.
#pragma once

#include "platform/macos/CFString.h"

class CFMutableString : public CFString {
public:
    CFMutableString(); // an empty mutable string
    explicit CFMutableString(const QString& text);
    // Takes over a mutable platform string (GetMutableCopy).
    CFMutableString(std::uintptr_t reference, bool retain);

    void Append(const CFString* other);
    void Insert(std::intptr_t index, const CFString* other);
    void Delete(std::intptr_t start, std::intptr_t length);
    void Truncate(std::intptr_t length); // keeps the first length UTF-16 units
    // To length units: copies of the pad string from indexIntoPad on, or cut there when shorter.
    void Pad(std::intptr_t length, const CFString* pad, std::intptr_t indexIntoPad);
    void Trim(const CFString* set); // every repetition of the set string at both ends
    void Trim(); // white space at both ends
    void Capitalize();
    void ToLowercase();
    void ToUppercase();
};
