// The shared Booleans.
#include "platform/macos/CFBoolean.h"

namespace {
const QString kCFBoolean = QStringLiteral("CFBoolean");
}

CFBoolean::CFBoolean(bool value)
{
    *this = value;
}

CFBoolean::CFBoolean(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

CFBoolean& CFBoolean::operator=(bool value)
{
    // The shared object is the platform's: the wrapper takes a count of its own of it.
    releaseForReplacement();
    const std::uintptr_t shared = value ? CFCore::booleanTrue() : CFCore::booleanFalse();
    takeOver(shared, kCFBoolean);
    CoreFoundation::Retain(shared);
    return *this;
}

bool CFBoolean::Value() const
{
    AssertValidObject(QStringLiteral("Value"), kCFBoolean);
    return CFCore::booleanGetValue(Handle());
}

std::shared_ptr<CFObject> CFBooleanConstructor::CreateObject(std::uintptr_t reference)
{
    return std::make_shared<CFBoolean>(reference, false);
}
