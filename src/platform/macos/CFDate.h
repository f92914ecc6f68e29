// A platform date: seconds since 1 January 2001 00:00:00 UTC. The program's date and time (a QDateTime in
// any time zone) is converted by its absolute instant, so the time zone never shifts the value.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

#include <QDateTime>

class CFDate : public CFObject {
public:
    // An invalid date (none) raises NilObjectException.
    explicit CFDate(const QDateTime& date);
    CFDate(std::uintptr_t reference, bool retain);

    double AbsoluteTime() const;
    // The same instant in the local time zone.
    operator QDateTime() const;
};

class CFDateConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::dateTypeID(); }
};
