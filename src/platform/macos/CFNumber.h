// A platform number made from a Double in the form its type code asks for (CFCore's codes), read back as a
// Double. Codes without a form of their own (the 64-bit integers, float, anything outside 1 to 14) are
// kept as 64-bit floats. Giving a number a new value makes a new platform number and lets the old one go.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

class CFNumber : public CFObject, public CFPropertyList {
public:
    CFNumber(double value, int typeCode);
    explicit CFNumber(double value); // a 64-bit float
    CFNumber(std::uintptr_t reference, bool retain);

    int Type() const;
    int GetType() const { return Type(); }
    bool IsFloatType() const;
    std::intptr_t ByteSize() const;
    // -1, 0 or 1; a nil other raises NilObjectException.
    int Compare(const CFNumber* other) const;
    bool GreaterThan(const CFNumber* other) const { return Compare(other) == 1; }
    bool LessThan(const CFNumber* other) const { return Compare(other) == -1; }

    double Value() const;
    double GetValue() const { return Value(); }
    explicit operator double() const { return Value(); }
    void Value(double value); // becomes a 64-bit float
    void SetValue(double value, int typeCode);
    CFNumber& operator=(double value);

private:
    void CreateNumberOfType(double value, int typeCode, const QString& checkName);
};

class CFNumberConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::numberTypeID(); }
};
