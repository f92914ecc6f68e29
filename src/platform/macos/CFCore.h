// Our own small object core under the CoreFoundation-style wrappers: reference-counted objects with a type
// ID per kind (strings as UTF-16, URLs, bundles, data, arrays, dictionaries, numbers, the two shared
// Booleans, dates, the shared null), reached through pointer-sized handles. An object is freed when its
// count reaches zero. A handle the core does not know is refused (type 0, no retain, no release) instead
// of being followed, so a stray number can never be taken for an object. Main thread only.
#pragma once

#include "platform/macos/FileManagerCore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace CFCore {

using Ref = std::uintptr_t; // an object's handle; 0 is none
using TypeID = std::uintptr_t;
using Index = std::intptr_t;
using HashCode = std::uintptr_t;

// Element callbacks of arrays and dictionaries; a missing entry means identity (no retain, pointer equality).
using RetainCallBack = Ref (*)(Ref allocator, Ref value);
using ReleaseCallBack = void (*)(Ref allocator, Ref value);
using CopyDescriptionCallBack = Ref (*)(Ref value);
using EqualCallBack = bool (*)(Ref value1, Ref value2);
using HashCallBack = HashCode (*)(Ref value);
using DictionaryApplierFunction = void (*)(Ref key, Ref value, std::uintptr_t context);

struct ArrayCallBacks {
    Index version = 0;
    RetainCallBack retain = nullptr;
    ReleaseCallBack release = nullptr;
    CopyDescriptionCallBack copyDescription = nullptr;
    EqualCallBack equal = nullptr;
};
struct DictionaryKeyCallBacks {
    Index version = 0;
    RetainCallBack retain = nullptr;
    ReleaseCallBack release = nullptr;
    CopyDescriptionCallBack copyDescription = nullptr;
    EqualCallBack equal = nullptr;
    HashCallBack hash = nullptr;
};
struct DictionaryValueCallBacks {
    Index version = 0;
    RetainCallBack retain = nullptr;
    ReleaseCallBack release = nullptr;
    CopyDescriptionCallBack copyDescription = nullptr;
    EqualCallBack equal = nullptr;
};

// Objects of every kind.
Ref retain(Ref object); // answers the object; 0 and unknown handles do nothing
void release(Ref object);
Index retainCount(Ref object); // 0 for an unknown handle
bool equal(Ref a, Ref b);
HashCode hash(Ref object);
Ref copyDescription(Ref object); // a new string, 0 for an unknown handle
TypeID typeOf(Ref object); // 0 for an unknown handle
// Objects alive now that can be freed (the shared Booleans, null and main bundle are not counted).
qsizetype liveObjectCount();

TypeID stringTypeID();
TypeID urlTypeID();
TypeID bundleTypeID();
TypeID dataTypeID();
TypeID arrayTypeID();
TypeID dictionaryTypeID();
TypeID numberTypeID();
TypeID booleanTypeID();
TypeID dateTypeID();
TypeID nullTypeID();

// Strings: UTF-16 units, positions from 0. Ranges beyond the string are cut to it. Edits of an
// immutable string are refused.
Ref stringCreate(const QString& text);
Ref stringCreateWithCharacters(const char16_t* units, Index count);
Ref stringCreateMutable();
Ref stringCreateCopy(Ref string);
Ref stringCreateMutableCopy(Ref string);
Ref stringCreateWithSubstring(Ref string, Index start, Index length);
Index stringLength(Ref string);
QString stringText(Ref string);
bool stringIsMutable(Ref string);
enum CompareFlags : int { kCompareCaseInsensitive = 1, kCompareLocalized = 32, kCompareNumerically = 64 };
int stringCompare(Ref a, Ref b, int flags); // -1, 0, 1
void stringAppend(Ref string, Ref other);
void stringInsert(Ref string, Index index, Ref other);
void stringDelete(Ref string, Index start, Index length);
void stringPad(Ref string, Ref pad, Index length, Index indexIntoPad);
void stringTrim(Ref string, Ref set);
void stringTrimWhitespace(Ref string);
void stringCapitalize(Ref string);
void stringLowercase(Ref string);
void stringUppercase(Ref string);

// URLs of files: only the POSIX path style (0) is known.
Ref urlCreateWithFileSystemPath(Ref path, int pathStyle, bool isDirectory);
Ref urlCreateFromFileReference(const FileManagerCore::FileReference& ref);
bool urlGetFileReference(Ref url, FileManagerCore::FileReference& out);
Ref urlGetString(Ref url); // borrowed: the URL's own string
QString urlPath(Ref url);

// Bundles: a folder with a "resources" folder inside; the main bundle is the program's, whose resources
// folder is the one the program finds beside itself or under its install prefix.
Ref bundleGetMain(); // borrowed
Ref bundleCreate(Ref folderURL);
Ref bundleGetWithIdentifier(Ref identifier); // borrowed
Ref bundleCopyResourceURL(Ref bundle, Ref name, Ref type, Ref subfolder);
Ref bundleCopyResourceURLsOfType(Ref bundle, Ref type, Ref subfolder);
Ref bundleCopyResourcesDirectoryURL(Ref bundle);
Ref bundleCopyBuiltInPlugInsURL(Ref bundle);
Ref bundleCopyExecutableURL(Ref bundle);
Ref bundleCopyAuxiliaryExecutableURL(Ref bundle, Ref name);
Ref bundleCopyPrivateFrameworksURL(Ref bundle);
Ref bundleCopySharedFrameworksURL(Ref bundle);
Ref bundleCopySharedSupportURL(Ref bundle);
Ref bundleCopySupportFilesDirectoryURL(Ref bundle);
Ref bundleCopyBundleURL(Ref bundle);
Ref bundleCopyLocalizedString(Ref bundle, Ref key, Ref value, Ref table);
Ref bundleGetDevelopmentRegion(Ref bundle); // borrowed, 0 when none
Ref bundleGetIdentifier(Ref bundle); // borrowed, 0 when none
void bundleGetPackageInfo(Ref bundle, std::uint32_t* type, std::uint32_t* creator);
std::uint32_t bundleGetVersionNumber(Ref bundle);
const void* bundleGetDataPointerForName(Ref bundle, Ref symbol);

// Data: bytes; ranges beyond the data are cut to it. Edits of immutable data are refused.
Ref dataCreate(const char* bytes, Index length);
Ref dataCreateMutable();
Ref dataCreateMutableCopy(Ref data);
Index dataLength(Ref data);
QByteArray dataBytes(Ref data, Index start, Index length);
bool dataIsMutable(Ref data);
void dataAppendBytes(Ref data, const char* bytes, Index length);
void dataDeleteBytes(Ref data, Index start, Index length);
void dataSetLength(Ref data, Index length);
void dataIncreaseLength(Ref data, Index extra);
void dataReplaceBytes(Ref data, Index start, Index length, const char* bytes, Index count);
// An XML property list's top object (a new reference), else 0 with a new error string in *errorString.
Ref propertyListCreateFromXMLData(Ref data, Ref* errorString);

// Arrays: out-of-range reads give 0, ranges are cut, edits of immutable arrays are refused.
Ref arrayCreate(const Ref* values, Index count, const ArrayCallBacks* callBacks);
Ref arrayCreateMutable(const ArrayCallBacks* callBacks);
Ref arrayCreateMutableCopy(Ref array);
Index arrayCount(Ref array);
Ref arrayGetValueAtIndex(Ref array, Index index);
Index arrayGetValues(Ref array, Index start, Index count, Ref* out); // the number written
bool arrayIsMutable(Ref array);
void arrayAppendValue(Ref array, Ref value);
void arrayInsertValueAtIndex(Ref array, Index index, Ref value);
void arraySetValueAtIndex(Ref array, Index index, Ref value);
void arrayRemoveValueAtIndex(Ref array, Index index);
void arrayRemoveAllValues(Ref array);
void arrayExchangeValuesAtIndices(Ref array, Index index1, Index index2);

// Dictionaries keep their entries in the order the keys were first set.
Ref dictionaryCreate(const Ref* keys, const Ref* values, Index count, const DictionaryKeyCallBacks* keyCallBacks,
    const DictionaryValueCallBacks* valueCallBacks);
Ref dictionaryCreateMutable(const DictionaryKeyCallBacks* keyCallBacks, const DictionaryValueCallBacks* valueCallBacks);
Ref dictionaryCreateMutableCopy(Ref dictionary);
Index dictionaryCount(Ref dictionary);
Ref dictionaryGetValue(Ref dictionary, Ref key); // 0 when absent
bool dictionaryContainsKey(Ref dictionary, Ref key);
void dictionaryGetKeysAndValues(Ref dictionary, Ref* keys, Ref* values); // either may be nullptr
bool dictionaryIsMutable(Ref dictionary);
void dictionarySetValue(Ref dictionary, Ref key, Ref value);
void dictionaryRemoveValue(Ref dictionary, Ref key);
void dictionaryRemoveAllValues(Ref dictionary);
void dictionaryApplyFunction(Ref dictionary, DictionaryApplierFunction function, std::uintptr_t context);

// Numbers by type code: 1 SInt8, 2 SInt16, 3 SInt32, 4 SInt64, 5 Float32, 6 Float64, 7 char, 8 short,
// 9 int, 10 long, 11 long long, 12 float, 13 double, 14 index (long and index are pointer-sized).
Ref numberCreate(int typeCode, const void* value); // 0 for an unknown code
int numberGetType(Ref number);
Index numberGetByteSize(Ref number);
bool numberIsFloatType(Ref number);
bool numberGetValue(Ref number, int typeCode, void* out);
int numberCompare(Ref a, Ref b);
Index numberByteSizeOfType(int typeCode); // 0 for an unknown code

// The two shared Booleans and the shared null (borrowed).
Ref booleanTrue();
Ref booleanFalse();
bool booleanGetValue(Ref boolean);
Ref null();

// Dates: seconds since 1 January 2001 00:00:00 UTC.
Ref dateCreate(double absoluteTime);
double dateGetAbsoluteTime(Ref date);

}
