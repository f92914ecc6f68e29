// Strings: conversions through UTF-16, copies and comparisons; the mutable form's edits.
#include "platform/macos/CFString.h"

#include "platform/macos/CFMutableString.h"

namespace {
const QString kCFString = QStringLiteral("CFString");
// Used by the constructor of an empty mutable string and by the edits; inherited reads such as
// Length() still report CFString.
const QString kCFMutableString = QStringLiteral("CFMutableString");

// Tests the pointer alone. Whether the wrapper still holds a reference is a separate question,
// which callers settle with AssertValidObject on the result.
const CFString& given(const CFString* other)
{
    if (!other)
        throw NilObjectException(QStringLiteral("No string given"));
    return *other;
}
}

CFString::CFString()
{
    takeOver(CFCore::stringCreateWithCharacters(nullptr, 0), kCFString);
}

CFString::CFString(const QString& text)
{
    // The length handed over counts UTF-16 units, so a character outside the BMP is not cut.
    takeOver(
        CFCore::stringCreateWithCharacters(reinterpret_cast<const char16_t*>(text.utf16()), text.size()), kCFString);
}

CFString::CFString(const CFString* other)
{
    // given() runs before the platform call, so a nil other raises NilObjectException, while a
    // copy the platform could not make raises CFNilObjectException from takeOver.
    takeOver(CFCore::stringCreateCopy(given(other).Handle()), kCFString);
}

CFString::CFString(const CFString* other, std::intptr_t start, std::intptr_t length)
{
    takeOver(CFCore::stringCreateWithSubstring(given(other).Handle(), start, length), kCFString);
}

CFString::CFString(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

std::intptr_t CFString::Length() const
{
    AssertValidObject(QStringLiteral("Length"), kCFString);
    return CFCore::stringLength(Handle());
}

QString CFString::Value() const
{
    AssertValidObject(QStringLiteral("Value"), kCFString);
    return CFCore::stringText(Handle());
}

QByteArray CFString::Value(std::optional<QStringConverter::Encoding> encoding) const
{
    const QString text = Value();
    if (!encoding) {
        // The size is in bytes, two for each unit: "A" gives 2 bytes and a character outside the
        // BMP gives 4. QByteArray copies them, so the result outlives the local text.
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }
    // The default flags write no byte order mark, so the bytes begin with the text itself.
    QStringEncoder encoder(*encoding, QStringConverter::Flag::Default);
    return encoder.encode(text);
}

QByteArray CFString::ASCIIString() const
{
    // ASCII: what lies outside it becomes "?".
    QString text = Value();
    for (QChar& c : text) {
        if (c.unicode() > 0x7F)
            c = QLatin1Char('?');
    }
    return text.toLatin1();
}

QByteArray CFString::UTF8String() const
{
    return Value(QStringConverter::Utf8);
}

QString CFString::Characters(std::intptr_t start, std::intptr_t length) const
{
    // QString::mid reads a length of -1 as "to the end", so negative lengths have to stop here.
    // The text is not fetched in this case, so even a wrapper without a reference returns an empty
    // string.
    if (length <= 0)
        return QString();
    // Position 1 is index 0: start 2 and length 3 on "abcdef" give mid(1, 3), "bcd". A start below
    // 1 counts as 1 and leaves the length whole, so start 0 and length 2 give "ab".
    return Value().mid(std::max<std::intptr_t>(start, 1) - 1, length);
}

int CFString::Operator_Compare(const QString& text) const
{
    const int result = Value().compare(text);
    // QString::compare promises only the sign of its result, so it is reduced to the three values
    // callers may test for.
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

int CFString::Operator_Compare(const CFString* other) const
{
    // Answered before this string's own text is read, so a nil other gives -1 even when this
    // wrapper holds no reference.
    if (!other)
        return -1;
    return Operator_Compare(other->Value());
}

int CFString::Compare(const CFString* other, int options) const
{
    AssertValidObject(QStringLiteral("Compare"), kCFString);
    // Both references are checked before the platform sees either; a missing one on either side is
    // reported as Compare of CFString.
    given(other).AssertValidObject(QStringLiteral("Compare"), kCFString);
    return CFCore::stringCompare(Handle(), other->Handle(), options);
}

std::shared_ptr<CFString> CFString::Copy() const
{
    AssertValidObject(QStringLiteral("Copy"), kCFString);
    // The copy arrives with a count of its own, hence retain false. If the platform gives none,
    // the base constructor raises, whereas GetMutableCopy() returns nil.
    return std::make_shared<CFString>(CFCore::stringCreateCopy(Handle()), false);
}

std::shared_ptr<CFMutableString> CFString::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kCFString);
    const std::uintptr_t copy = CFCore::stringCreateMutableCopy(Handle());
    // The test for 0 comes first because wrapping a zero reference would raise.
    return copy ? std::make_shared<CFMutableString>(copy, false) : nullptr;
}

std::shared_ptr<CFObject> CFStringConstructor::CreateObject(std::uintptr_t reference)
{
    return std::make_shared<CFString>(reference, false);
}

// ---- CFMutableString

CFMutableString::CFMutableString()
    : CFString(Adopt {})
{
    // The Adopt form of the base holds no reference, so no immutable string is made just to be
    // replaced by this one.
    takeOver(CFCore::stringCreateMutable(), kCFMutableString);
}

CFMutableString::CFMutableString(const QString& text)
    : CFMutableString()
{
    // The delegated constructor has already made the empty string, so if this part or the append
    // raises, the destructor still runs and gives that string back. The part is needed just for
    // the append and goes at the end of the body.
    const CFString part(text);
    Append(&part);
}

CFMutableString::CFMutableString(std::uintptr_t reference, bool retain)
    : CFString(reference, retain)
{
}

void CFMutableString::Append(const CFString* other)
{
    AssertValidObject(QStringLiteral("Append"), kCFMutableString);
    CFCore::stringAppend(Handle(), given(other).Handle());
}

void CFMutableString::Insert(std::intptr_t index, const CFString* other)
{
    AssertValidObject(QStringLiteral("Insert"), kCFMutableString);
    // The argument is checked under this edit's names, so the exception alone does not tell which
    // of the two strings lacked its reference.
    given(other).AssertValidObject(QStringLiteral("Insert"), kCFMutableString);
    CFCore::stringInsert(Handle(), index, other->Handle());
}

void CFMutableString::Delete(std::intptr_t start, std::intptr_t length)
{
    AssertValidObject(QStringLiteral("Delete"), kCFMutableString);
    CFCore::stringDelete(Handle(), start, length);
}

void CFMutableString::Truncate(std::intptr_t length)
{
    // Deletes the tail: a string of 10 units cut to 4 becomes Delete(4, 6). Length() is evaluated
    // first, so a missing reference is reported as Length of CFString, not as Delete.
    Delete(length, Length() - length);
}

void CFMutableString::Pad(std::intptr_t length, const CFString* pad, std::intptr_t indexIntoPad)
{
    AssertValidObject(QStringLiteral("Pad"), kCFMutableString);
    given(pad).AssertValidObject(QStringLiteral("Pad"), kCFMutableString);
    CFCore::stringPad(Handle(), pad->Handle(), length, indexIntoPad);
}

void CFMutableString::Trim(const CFString* set)
{
    AssertValidObject(QStringLiteral("Trim(CFString)"), kCFMutableString);
    given(set).AssertValidObject(QStringLiteral("Trim(CFString)"), kCFMutableString);
    CFCore::stringTrim(Handle(), set->Handle());
}

void CFMutableString::Trim()
{
    AssertValidObject(QStringLiteral("Trim"), kCFMutableString);
    CFCore::stringTrimWhitespace(Handle());
}

void CFMutableString::Capitalize()
{
    AssertValidObject(QStringLiteral("Capitalize"), kCFMutableString);
    CFCore::stringCapitalize(Handle());
}

void CFMutableString::ToLowercase()
{
    AssertValidObject(QStringLiteral("ToLowercase"), kCFMutableString);
    CFCore::stringLowercase(Handle());
}

void CFMutableString::ToUppercase()
{
    AssertValidObject(QStringLiteral("ToUppercase"), kCFMutableString);
    CFCore::stringUppercase(Handle());
}
