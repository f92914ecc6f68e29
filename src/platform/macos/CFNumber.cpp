// Numbers: a Double stored in the form of its type code.
#include "platform/macos/CFNumber.h"

#include "framework/Numbers.h"

#include <cstring>

namespace {
// This name goes into each CFNilObjectException raised here, except from the wrapping constructor,
// where the base class checks the reference under its own names.
const QString kCFNumber = QStringLiteral("CFNumber");
// The form used when the caller names no type code, and the form Value() reads back in.
constexpr int kFloat64 = 6;
}

CFNumber::CFNumber(double value, int typeCode)
{
    CreateNumberOfType(value, typeCode, QStringLiteral("Constructor"));
}

CFNumber::CFNumber(double value)
{
    CreateNumberOfType(value, kFloat64, QStringLiteral("Operator_Convert"));
}

CFNumber::CFNumber(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

// The Double constructors, both setters and the assignment meet here. checkName is the operation
// an exception reports when the platform makes no number.
void CFNumber::CreateNumberOfType(double value, int typeCode, const QString& checkName)
{
    // The old number goes before the new one exists, so after a failed creation the wrapper is
    // empty and its later calls raise. The release inside takeOver then finds nothing to give
    // back.
    releaseForReplacement();
    // The buffer is as wide as the platform reads for the code: long and index are pointer-sized here,
    // so a 32-bit buffer for them would be read past its end.
    unsigned char buffer[8] = {};
    const std::int32_t whole = Numbers::toInt32(value);
    switch (typeCode) {
    case 1:
    case 7: {
        // The low eight bits are kept, not clamped: a whole of 300 (0x12C) is stored as 44, and
        // 200 as -56.
        const auto byte = std::int8_t(std::uint8_t(std::uint32_t(whole) & 0xFF));
        std::memcpy(buffer, &byte, 1);
        break;
    }
    case 2:
    case 8: {
        // Wraps in the same way at sixteen bits: 40000 is stored as -25536.
        const auto half = std::int16_t(std::uint16_t(std::uint32_t(whole) & 0xFFFF));
        std::memcpy(buffer, &half, 2);
        break;
    }
    case 3:
    case 9:
        std::memcpy(buffer, &whole, 4);
        break;
    case 10:
    case 14: {
        // Widening keeps the sign, so -1 fills all the bytes. The value has already passed through
        // 32 bits, so the wider form adds no range.
        const auto wide = std::intptr_t(whole);
        std::memcpy(buffer, &wide, sizeof wide);
        break;
    }
    case 5: {
        const auto single = float(value);
        std::memcpy(buffer, &single, 4);
        break;
    }
    case 6:
    case 13:
        std::memcpy(buffer, &value, 8);
        break;
    default:
        // Codes 4, 11 and 12 land here with those outside 1 to 14. The code must change along with
        // the buffer, or the platform would read the eight bytes of a double as another form.
        typeCode = kFloat64;
        std::memcpy(buffer, &value, 8);
        break;
    }
    takeOver(CFCore::numberCreate(typeCode, buffer), kCFNumber, checkName);
}

int CFNumber::Type() const
{
    AssertValidObject(QStringLiteral("Type"), kCFNumber);
    return CFCore::numberGetType(Handle());
}

bool CFNumber::IsFloatType() const
{
    AssertValidObject(QStringLiteral("IsFloat"), kCFNumber);
    return CFCore::numberIsFloatType(Handle());
}

std::intptr_t CFNumber::ByteSize() const
{
    AssertValidObject(QStringLiteral("ByteSize"), kCFNumber);
    return CFCore::numberGetByteSize(Handle());
}

int CFNumber::Compare(const CFNumber* other) const
{
    AssertValidObject(QStringLiteral("Compare"), kCFNumber);
    if (!other)
        throw NilObjectException(QStringLiteral("No number to compare with"));
    return CFCore::numberCompare(Handle(), other->GetReference());
}

double CFNumber::Value() const
{
    AssertValidObject(QStringLiteral("Value"), kCFNumber);
    double value = 0;
    // Asks for a double whatever form is stored, so what the stored form lost stays lost: a whole
    // of 300 kept under code 1 reads back as 44.
    CFCore::numberGetValue(Handle(), kFloat64, &value);
    return value;
}

void CFNumber::Value(double value)
{
    CreateNumberOfType(value, kFloat64, QStringLiteral("Value"));
}

void CFNumber::SetValue(double value, int typeCode)
{
    CreateNumberOfType(value, typeCode, QStringLiteral("SetValue"));
}

CFNumber& CFNumber::operator=(double value)
{
    CreateNumberOfType(value, kFloat64, QStringLiteral("Operator_Convert"));
    return *this;
}

std::shared_ptr<CFObject> CFNumberConstructor::CreateObject(std::uintptr_t reference)
{
    // With retain false the wrapper takes over the count that comes with the reference.
    return std::make_shared<CFNumber>(reference, false);
}
