// Data: bytes in and out, property lists; the mutable form's edits.
#include "platform/macos/CFData.h"

#include "platform/macos/CFMutableData.h"
#include "platform/macos/CFString.h"

#include <algorithm>

namespace {
// Wraps a platform data object, which the constructors either make from a byte array or receive as
// an existing reference. New objects pass through takeOver(), and the methods then assert that the
// wrapper holds a valid object before they hand its reference to CFCore. The mutable form starts
// from an empty mutable object and gets its first bytes through Append(), so construction and
// later edits share one path.
const QString kCFData = QStringLiteral("CFData");
const QString kCFMutableData = QStringLiteral("CFMutableData");

// Turns a nil block into an exception before it is dereferenced; used where nil is an error and
// not a way to ask for empty data.
const QByteArray& given(const QByteArray* block)
{
    if (!block)
        throw NilObjectException(QStringLiteral("No bytes given"));
    return *block;
}
}

CFData::CFData()
{
    makeEmpty();
}

CFData::CFData(const QByteArray& bytes)
{
    makeFrom(bytes.constData(), bytes.size());
}

CFData::CFData(const QByteArray* block, std::intptr_t length)
{
    // The length is cut to the block: for 10 bytes, 25 becomes 10 and -3 becomes 0, which
    // makeFrom() turns into empty data.
    if (!block)
        makeEmpty();
    else
        makeFrom(block->constData(), std::clamp<std::intptr_t>(length, 0, block->size()));
}

// given() throws while the arguments are evaluated, so nil never reaches the two-argument
// constructor, which would accept it as empty.
CFData::CFData(const QByteArray* block)
    : CFData(&given(block), given(block).size())
{
}

CFData::CFData(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

void CFData::makeEmpty()
{
    takeOver(CFCore::dataCreate(nullptr, 0), kCFData);
}

void CFData::makeFrom(const char* bytes, std::intptr_t length)
{
    if (length <= 0) {
        makeEmpty();
        return;
    }
    takeOver(CFCore::dataCreate(bytes, length), kCFData);
}

std::intptr_t CFData::Length() const
{
    AssertValidObject(QStringLiteral("Length"), kCFData);
    return CFCore::dataLength(Handle());
}

QByteArray CFData::GetBytes(std::intptr_t start, std::intptr_t length) const
{
    AssertValidObject(QStringLiteral("GetBytes"), kCFData);
    const std::intptr_t size = CFCore::dataLength(Handle());
    // The count is not reduced by start: with 10 bytes, start 4 and length 0 ask for 10, and
    // cutting that to the 6 left falls to dataBytes().
    const std::intptr_t count = length == 0 ? size : std::min(length, size);
    return CFCore::dataBytes(Handle(), start, count);
}

CFData& CFData::operator=(const QByteArray& text)
{
    releaseForReplacement();
    makeFrom(text.constData(), text.size());
    return *this;
}

std::shared_ptr<CFMutableData> CFData::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kCFData);
    const std::uintptr_t copy = CFCore::dataCreateMutableCopy(Handle());
    // The copy comes with its own count, so the wrapper takes it over without retaining.
    return copy ? std::make_shared<CFMutableData>(copy, false) : nullptr;
}

std::shared_ptr<CFObject> CFData::CreateObjectFromPropertyList(QString& errorText) const
{
    AssertValidObject(QStringLiteral("CreateObjectFromPropertyList"), kCFData);
    errorText.clear();
    std::uintptr_t error = 0;
    // Both the list and the error string arrive with a count to give back, hence the false passed
    // to their wrappers below.
    const std::uintptr_t list = CFCore::propertyListCreateFromXMLData(Handle(), &error);
    if (list)
        return CoreFoundation::CreateObjectFromReference(list, false);
    // The temporary CFString releases the string once its text is copied out. Without a string,
    // errorText stays empty and only the nil result shows the failure.
    if (error)
        errorText = CFString(error, false).Value();
    return nullptr;
}

// Takes over a count the caller already holds; a borrowed reference must be retained first.
std::shared_ptr<CFObject> CFDataConstructor::CreateObject(std::uintptr_t reference)
{
    return std::make_shared<CFData>(reference, false);
}

// ---- CFMutableData

CFMutableData::CFMutableData()
    : CFData(Adopt {})
{
    // Virtual calls in a constructor stop at the class being built, so this makes mutable data,
    // which CFData's own constructor could not do.
    makeEmpty();
}

CFMutableData::CFMutableData(const QByteArray& bytes)
    : CFMutableData()
{
    Append(&bytes);
}

CFMutableData::CFMutableData(const QByteArray* block, std::intptr_t length)
    : CFMutableData()
{
    // Nil leaves the data empty here, unlike in the constructor that takes only a block.
    if (block)
        Append(block, length);
}

CFMutableData::CFMutableData(const QByteArray* block)
    : CFMutableData()
{
    // A throw at this point still runs the destructor, since the delegated constructor has
    // finished and the object counts as built.
    Append(&given(block));
}

CFMutableData::CFMutableData(std::uintptr_t reference, bool retain)
    : CFData(reference, retain)
{
}

void CFMutableData::makeEmpty()
{
    takeOver(CFCore::dataCreateMutable(), kCFMutableData);
}

void CFMutableData::Append(const QByteArray* block, std::intptr_t length)
{
    AssertValidObject(QStringLiteral("Append"), kCFMutableData);
    const QByteArray& bytes = given(block);
    // A negative length appends nothing, and one beyond the block appends the whole block.
    CFCore::dataAppendBytes(Handle(), bytes.constData(), std::clamp<std::intptr_t>(length, 0, bytes.size()));
}

void CFMutableData::Append(const QByteArray* block)
{
    Append(block, given(block).size());
}

void CFMutableData::Delete(std::intptr_t start, std::intptr_t length)
{
    AssertValidObject(QStringLiteral("Delete"), kCFMutableData);
    CFCore::dataDeleteBytes(Handle(), start, length);
}

void CFMutableData::Length(std::intptr_t length)
{
    AssertValidObject(QStringLiteral("Length"), kCFMutableData);
    CFCore::dataSetLength(Handle(), length);
}

void CFMutableData::IncreaseLength(std::intptr_t count)
{
    AssertValidObject(QStringLiteral("IncreaseLength"), kCFMutableData);
    // The count is added to the present length, whereas Length() sets the total: from 10 bytes, 5
    // gives 15 here and 5 there.
    CFCore::dataIncreaseLength(Handle(), count);
}

// The block needn't match the range it replaces: 6 bytes put in place of 4 make the data 2 longer.
// A nil block just deletes the range.
void CFMutableData::ReplaceBytes(std::intptr_t start, std::intptr_t length, const QByteArray* block)
{
    if (!block) {
        Delete(start, length);
        return;
    }
    AssertValidObject(QStringLiteral("ReplaceBytes"), kCFMutableData);
    CFCore::dataReplaceBytes(Handle(), start, length, block->constData(), block->size());
}
