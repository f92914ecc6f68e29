// A platform data object (bytes) between the program's byte arrays and the platform, and read as a
// property list. Reads past the end are cut to the data.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

#include <QByteArray>
#include <memory>

class CFMutableData;

class CFData : public CFObject, public CFPropertyList {
public:
    CFData(); // no bytes
    // The bytes; none makes empty data (mutable for a CFMutableData).
    explicit CFData(const QByteArray& bytes);
    // The block's first length bytes (cut to the block); a nil block makes empty data.
    CFData(const QByteArray* block, std::intptr_t length);
    // The whole block; nil raises NilObjectException.
    explicit CFData(const QByteArray* block);
    CFData(std::uintptr_t reference, bool retain);

    std::intptr_t Length() const;
    // length 0 means all bytes from start; both cut to the data.
    QByteArray GetBytes(std::intptr_t start, std::intptr_t length) const;
    QByteArray GetBytes() const { return GetBytes(0, 0); }
    QByteArray Value() const { return GetBytes(); }
    QByteArray Value(std::intptr_t start, std::intptr_t length) const { return GetBytes(start, length); }
    QByteArray GetBytesAsString() const { return GetBytes(); }
    operator QByteArray() const { return GetBytesAsString(); }
    // Gives the bytes held so far back and holds new data made from the text.
    CFData& operator=(const QByteArray& text);

    std::shared_ptr<CFMutableData> GetMutableCopy() const;
    // The wrapper of the property list's top object, else nil with the platform's message in errorText.
    std::shared_ptr<CFObject> CreateObjectFromPropertyList(QString& errorText) const;

protected:
    struct Adopt { };
    explicit CFData(Adopt) { }
    // Where the empty cases of the constructors go: a mutable subclass makes mutable data.
    virtual void makeEmpty();
    void makeFrom(const char* bytes, std::intptr_t length);
};

class CFDataConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::dataTypeID(); }
};
