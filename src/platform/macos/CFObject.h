// The base of every CoreFoundation wrapper: it holds one platform reference and owns exactly one count of
// it, which it gives back once, when the wrapper goes or when Destructor() is called, whichever comes first.
// A reference obtained under the Get rule is wrapped with retain true (the wrapper takes a count of its
// own); one obtained from a Create or Copy call with retain false (the wrapper takes the caller's count).
#pragma once

#include "platform/macos/CFCore.h"
#include "platform/macos/CFException.h"

#include <QString>
#include <cstdint>

class CFObject {
public:
    // A zero reference raises CFNilObjectException ("Constructor", "CFObject") before anything is retained.
    CFObject(std::uintptr_t reference, bool retain);
    virtual ~CFObject();
    CFObject(const CFObject&) = delete;
    CFObject& operator=(const CFObject&) = delete;

    std::uintptr_t Handle() const { return pCFObjectRef; }
    std::uintptr_t GetReference() const { return pCFObjectRef; }
    // Gives the count back now and holds no reference afterwards; later calls and the wrapper's end do
    // nothing more.
    void Destructor();
    // Raises CFNilObjectException with the two names when the wrapper holds no reference.
    void AssertValidObject(const QString& methodName, const QString& className) const;
    std::intptr_t GetRetainCount() const;
    CFCore::TypeID ID() const;
    // The platform's equality of the two objects; a nil other raises NilObjectException.
    bool Equals(const CFObject* other) const;

protected:
    // For subclasses whose constructors make the reference themselves (see takeOver).
    CFObject() = default;
    // Stores a reference the wrapper now owns (a Create or Copy result) and checks it under the
    // subclass's names, so a failed platform call raises from the constructor.
    void takeOver(
        std::uintptr_t reference, const QString& className, const QString& methodName = QStringLiteral("Constructor"));
    // Gives the present reference back (if any) so a new one can be stored.
    void releaseForReplacement();

private:
    std::uintptr_t pCFObjectRef = 0;
    bool pAlreadyDestroyed = false;
};
