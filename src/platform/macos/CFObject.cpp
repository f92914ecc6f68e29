// The wrappers' base: one owned count of one platform reference.
#include "platform/macos/CFObject.h"

#include "platform/macos/CoreFoundation.h"

#include <utility>

CFObject::CFObject(std::uintptr_t reference, bool retain)
    : pCFObjectRef(reference)
{
    AssertValidObject(QStringLiteral("Constructor"), QStringLiteral("CFObject"));
    if (retain)
        CoreFoundation::Retain(reference);
}

CFObject::~CFObject()
{
    Destructor();
}

void CFObject::Destructor()
{
    if (!pAlreadyDestroyed && pCFObjectRef != 0) {
        // The reference goes with its count: an operation afterwards raises instead of reaching an object
        // that may be gone or may since be another one.
        CFCore::release(std::exchange(pCFObjectRef, 0));
        pAlreadyDestroyed = true;
    }
}

void CFObject::AssertValidObject(const QString& methodName, const QString& className) const
{
    if (pCFObjectRef == 0)
        throw CFNilObjectException(methodName, className);
}

std::intptr_t CFObject::GetRetainCount() const
{
    AssertValidObject(QStringLiteral("GetRetainCount"), QStringLiteral("CFObject"));
    return CFCore::retainCount(pCFObjectRef);
}

CFCore::TypeID CFObject::ID() const
{
    return CoreFoundation::GetTypeOfObject(pCFObjectRef);
}

bool CFObject::Equals(const CFObject* other) const
{
    AssertValidObject(QStringLiteral("Equals"), QStringLiteral("CFObject"));
    if (!other)
        throw NilObjectException(QStringLiteral("Equals: no object to compare with"));
    other->AssertValidObject(QStringLiteral("Equals"), QStringLiteral("CFObject"));
    return CFCore::equal(pCFObjectRef, other->GetReference());
}

void CFObject::takeOver(std::uintptr_t reference, const QString& className, const QString& methodName)
{
    releaseForReplacement();
    pCFObjectRef = reference;
    AssertValidObject(methodName, className);
}

void CFObject::releaseForReplacement()
{
    Destructor();
    pCFObjectRef = 0;
    pAlreadyDestroyed = false;
}
