// A platform string (UTF-16 units) between the program's text and the platform. Lengths and positions
// given to the platform count UTF-16 units from 0, so text outside the Basic Multilingual Plane passes
// whole; only Characters() counts from 1, as the program's text functions do.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

#include <QByteArray>
#include <QStringConverter>
#include <memory>
#include <optional>

class CFMutableString;

class CFString : public CFObject, public CFPropertyList {
public:
    CFString(); // an empty string
    explicit CFString(const QString& text);
    explicit CFString(const CFString* other); // a copy; nil raises NilObjectException
    CFString(const CFString* other, std::intptr_t start, std::intptr_t length); // a part, cut to the string
    // Wraps a platform string (the factory's form).
    CFString(std::uintptr_t reference, bool retain);

    std::intptr_t Length() const;
    QString Value() const;
    // The text in that encoding; no encoding gives the UTF-16 units as bytes in the machine's order.
    QByteArray Value(std::optional<QStringConverter::Encoding> encoding) const;
    QByteArray FrameworkString(std::optional<QStringConverter::Encoding> encoding) const { return Value(encoding); }
    QString FrameworkString() const { return Value(); }
    QByteArray ASCIIString() const;
    QByteArray UTF8String() const;
    // From position start (1 is the first) for length characters.
    QString Characters(std::intptr_t start, std::intptr_t length) const;

    operator QString() const { return Value(); }
    QString Operator_Add(const QString& text) const { return Value() + text; }
    QString Operator_AddRight(const QString& text) const { return text + Value(); }
    // The program's comparison of the texts: -1, 0 or 1; a nil other is -1.
    int Operator_Compare(const QString& text) const;
    int Operator_Compare(const CFString* other) const;
    // The platform's comparison with its option flags (CFCore::CompareFlags).
    int Compare(const CFString* other, int options) const;

    std::shared_ptr<CFString> Copy() const;
    std::shared_ptr<CFMutableString> GetMutableCopy() const;

protected:
    struct Adopt { };
    explicit CFString(Adopt) { }
};

class CFStringConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::stringTypeID(); }
};
