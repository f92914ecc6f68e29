// The object core: handles, counts, equality, hashes and descriptions, and the scalar kinds (strings,
// URLs, data, numbers, Booleans, dates, null).
#include "platform/macos/CFCore.h"

#include "platform/macos/CFCoreObjects.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace CFCore {

using namespace detail;

namespace {

    // The handles of live objects, each kept inverted: the set must not make a forgotten object look
    // reachable to the leak checker. Allocated once and never freed, so objects released while static
    // destructors run still find it.
    std::unordered_set<Ref>& liveSet()
    {
        static auto* live = new std::unordered_set<Ref>();
        return *live;
    }

    // The number of shared objects made so far. It never goes down, because release does not
    // remove shared objects from the live set.
    qsizetype& sharedCount()
    {
        static qsizetype count = 0;
        return count;
    }

    // Cuts a range (start, length) to [0, size].
    void clampRange(Index size, Index& start, Index& length)
    {
        // The start is cut first, because the room left for the length depends on it. With size
        // 10, (8, 5) becomes (8, 2), (-2, 5) becomes (0, 5) and (12, 3) becomes (10, 0).
        start = std::clamp<Index>(start, 0, size);
        length = std::clamp<Index>(length, 0, size - start);
    }

    // The gate for the functions that change a string: an immutable string or a handle of another
    // kind gives nullptr, and those functions then do nothing.
    String* mutableString(Ref ref)
    {
        String* s = as<String>(ref, kStringKind);
        return s && s->isMutable ? s : nullptr;
    }

    Data* mutableData(Ref ref)
    {
        Data* d = as<Data>(ref, kDataKind);
        return d && d->isMutable ? d : nullptr;
    }

    QString numberText(const Number& n)
    {
        // Seventeen significant digits are enough to read the same double back, at the price of
        // long texts: 0.1 gives 0.10000000000000001.
        return n.isFloat ? QString::number(n.real, 'g', 17) : QString::number(n.integer);
    }

}

namespace detail {

    // The handle is the object's address, and only from here on does find know it. The object must
    // come from new, since release deletes it.
    Ref adopt(Object* object)
    {
        const Ref ref = reinterpret_cast<Ref>(object);
        liveSet().insert(~ref);
        return ref;
    }

    Ref adoptShared(Object* object)
    {
        object->shared = true;
        ++sharedCount();
        return adopt(object);
    }

    Object* find(Ref ref)
    {
        // Membership is tested before the number is treated as a pointer, so 0 or a handle that is
        // not in the set is answered without touching the memory behind it.
        if (ref == 0 || !liveSet().contains(~ref))
            return nullptr;
        return reinterpret_cast<Object*>(ref);
    }

    URL::~URL()
    {
        // Gives back the string that urlGetString may have cached. If it was never asked for, the
        // handle is 0 and release ignores it.
        release(string);
    }

}

// The argument comes back even when it names no live object, so the result says nothing about its
// validity.
Ref retain(Ref object)
{
    if (Object* o = find(object))
        ++o->count;
    return object;
}

void release(Ref object)
{
    Object* o = find(object);
    if (!o)
        return;
    if (o->shared) {
        // The core keeps its own count of a shared object, so an extra release cannot free it.
        if (o->count > 1)
            --o->count;
        return;
    }
    if (--o->count > 0)
        return;
    // The handle leaves the set before the destructor runs. A destructor may release other
    // objects, and a release that came back to this handle must find nothing, or the object would
    // be deleted twice.
    liveSet().erase(~object);
    delete o;
}

Index retainCount(Ref object)
{
    const Object* o = find(object);
    return o ? o->count : 0;
}

// Shared objects stay in the set for good. Leaving them out keeps the first use of a Boolean or
// null from looking like an object that was not released.
qsizetype liveObjectCount()
{
    return qsizetype(liveSet().size()) - sharedCount();
}

TypeID typeOf(Ref object)
{
    const Object* o = find(object);
    return o ? o->kind : kNoKind;
}

TypeID stringTypeID()
{
    return kStringKind;
}
TypeID urlTypeID()
{
    return kURLKind;
}
TypeID bundleTypeID()
{
    return kBundleKind;
}
TypeID dataTypeID()
{
    return kDataKind;
}
TypeID arrayTypeID()
{
    return kArrayKind;
}
TypeID dictionaryTypeID()
{
    return kDictionaryKind;
}
TypeID numberTypeID()
{
    return kNumberKind;
}
TypeID booleanTypeID()
{
    return kBooleanKind;
}
TypeID dateTypeID()
{
    return kDateKind;
}
TypeID nullTypeID()
{
    return kNullKind;
}

namespace {

    // Without a callback, elements are equal only when they are the same reference.
    bool elementsEqual(EqualCallBack equalFn, Ref a, Ref b)
    {
        return equalFn ? equalFn(a, b) : a == b;
    }

    // The first array's callback decides for both sides. Sizes are compared first, so each index
    // is also valid in the second array.
    bool arraysEqual(const Array& a, const Array& b)
    {
        if (a.values.size() != b.values.size())
            return false;
        for (size_t i = 0; i < a.values.size(); ++i) {
            if (!elementsEqual(a.callBacks.equal, a.values[i], b.values[i]))
                return false;
        }
        return true;
    }

    // With equal sizes it is enough that each key of the first is found in the second with an
    // equal value. Containment is asked separately, so a missing key is not taken for a stored
    // value of 0.
    bool dictionariesEqual(const Dictionary& a, Ref bRef, const Dictionary& b)
    {
        if (a.keys.size() != b.keys.size())
            return false;
        for (size_t i = 0; i < a.keys.size(); ++i) {
            if (!dictionaryContainsKey(bRef, a.keys[i]))
                return false;
            if (!elementsEqual(a.valueCallBacks.equal, a.values[i], dictionaryGetValue(bRef, a.keys[i])))
                return false;
        }
        return true;
    }

}

bool equal(Ref a, Ref b)
{
    // The same handle twice is equal only if the object is live, so 0 does not equal 0.
    if (a == b)
        return find(a) != nullptr;
    // A collection may hold itself (or hold one that holds it), and nesting may be deeper than the stack:
    // a pair already being compared further up, or nesting past the limit, answers false.
    thread_local std::vector<std::pair<Ref, Ref>> comparing;
    constexpr size_t kMaxNesting = 512;
    const std::pair<Ref, Ref> pair(a, b);
    if (comparing.size() >= kMaxNesting || std::find(comparing.begin(), comparing.end(), pair) != comparing.end())
        return false;
    // The pair is pushed only after the test above, and the guard below takes it off again on each
    // later return. The list therefore holds exactly the comparisons open on this thread; the
    // early return must stay above the push.
    comparing.push_back(pair);
    struct Done {
        ~Done() { comparing.pop_back(); }
    } done;
    const Object* x = find(a);
    const Object* y = find(b);
    // The casts below rely on both sides being live and of the same kind.
    if (!x || !y || x->kind != y->kind)
        return false;
    switch (x->kind) {
    case kStringKind:
        return static_cast<const String*>(x)->text == static_cast<const String*>(y)->text;
    case kURLKind:
        return static_cast<const URL*>(x)->path == static_cast<const URL*>(y)->path;
    case kDataKind:
        return static_cast<const Data*>(x)->bytes == static_cast<const Data*>(y)->bytes;
    case kNumberKind:
        return numberCompare(a, b) == 0;
    case kDateKind:
        return static_cast<const Date*>(x)->absoluteTime == static_cast<const Date*>(y)->absoluteTime;
    case kArrayKind:
        return arraysEqual(*static_cast<const Array*>(x), *static_cast<const Array*>(y));
    case kDictionaryKind:
        return dictionariesEqual(*static_cast<const Dictionary*>(x), b, *static_cast<const Dictionary*>(y));
    case kBundleKind: {
        const auto* p = static_cast<const Bundle*>(x);
        const auto* q = static_cast<const Bundle*>(y);
        // The main bundle differs from the same folder opened as an ordinary bundle.
        return p->isMain == q->isMain && p->folder == q->folder;
    }
    default:
        return false; // Booleans and null are shared: equal only to themselves
    }
}

HashCode hash(Ref object)
{
    const Object* o = find(object);
    if (!o)
        return 0;
    switch (o->kind) {
    case kStringKind:
        return qHash(static_cast<const String*>(o)->text);
    case kURLKind:
        return qHash(static_cast<const URL*>(o)->path);
    case kDataKind:
        return qHash(static_cast<const Data*>(o)->bytes);
    case kNumberKind: {
        double value = 0;
        // Type code 6 reads the value as a double whatever it is stored as, so the integer 3 and
        // the float 3.0, which compare as equal, also hash alike.
        numberGetValue(object, 6, &value);
        return qHash(value);
    }
    case kDateKind:
        return qHash(static_cast<const Date*>(o)->absoluteTime);
    case kArrayKind:
        // Only the size counts: equal arrays have equal sizes, and since no element is visited, an
        // array that holds itself cannot recurse without end. Dictionaries do the same.
        return static_cast<const Array*>(o)->values.size();
    case kDictionaryKind:
        return static_cast<const Dictionary*>(o)->keys.size();
    default:
        return object;
    }
}

// Returns a new string that the caller must release, or 0 for an unknown handle. Collections give
// only their size, so one that holds itself can be described too.
Ref copyDescription(Ref object)
{
    const Object* o = find(object);
    if (!o)
        return 0;
    QString text;
    switch (o->kind) {
    case kStringKind:
        text = QStringLiteral("CFString \"%1\"").arg(static_cast<const String*>(o)->text);
        break;
    case kURLKind:
        text = QStringLiteral("CFURL %1").arg(QUrl::fromLocalFile(static_cast<const URL*>(o)->path).toString());
        break;
    case kBundleKind:
        text = QStringLiteral("CFBundle");
        break;
    case kDataKind:
        text = QStringLiteral("CFData <%1>").arg(QString::fromLatin1(static_cast<const Data*>(o)->bytes.toHex()));
        break;
    case kArrayKind:
        text = QStringLiteral("CFArray (%1 values)").arg(static_cast<const Array*>(o)->values.size());
        break;
    case kDictionaryKind:
        text = QStringLiteral("CFDictionary (%1 entries)").arg(static_cast<const Dictionary*>(o)->keys.size());
        break;
    case kNumberKind:
        text = QStringLiteral("CFNumber %1 (type %2)")
                   .arg(numberText(*static_cast<const Number*>(o)))
                   .arg(static_cast<const Number*>(o)->typeCode);
        break;
    case kBooleanKind:
        text = static_cast<const Boolean*>(o)->value ? QStringLiteral("CFBoolean true")
                                                     : QStringLiteral("CFBoolean false");
        break;
    case kDateKind:
        // Three decimals, without an exponent: 1.5 gives "CFDate 1.500".
        text = QStringLiteral("CFDate %1").arg(static_cast<const Date*>(o)->absoluteTime, 0, 'f', 3);
        break;
    default:
        text = QStringLiteral("CFNull");
        break;
    }
    return stringCreate(text);
}

// ---- Strings

Ref stringCreate(const QString& text)
{
    return adopt(new String(text, false));
}

Ref stringCreateWithCharacters(const char16_t* units, Index count)
{
    // QString would take a negative count as a request to read up to a zero character, so it is
    // refused. Missing characters are accepted only with a count of 0.
    if (count < 0 || (count > 0 && !units))
        return 0;
    return stringCreate(QString(reinterpret_cast<const QChar*>(units), count));
}

Ref stringCreateMutable()
{
    return adopt(new String(QString(), true));
}

// The copy is a separate immutable object, even when the source is mutable, so later changes to
// the source do not reach it.
Ref stringCreateCopy(Ref string)
{
    const String* s = as<String>(string, kStringKind);
    return s ? stringCreate(s->text) : 0;
}

Ref stringCreateMutableCopy(Ref string)
{
    const String* s = as<String>(string, kStringKind);
    return s ? adopt(new String(s->text, true)) : 0;
}

Ref stringCreateWithSubstring(Ref string, Index start, Index length)
{
    const String* s = as<String>(string, kStringKind);
    if (!s)
        return 0;
    // A range past the end is cut, not refused: from "hello", start 3 and length 10 give "lo".
    clampRange(s->text.size(), start, length);
    return stringCreate(s->text.mid(start, length));
}

Index stringLength(Ref string)
{
    const String* s = as<String>(string, kStringKind);
    return s ? s->text.size() : 0;
}

QString stringText(Ref string)
{
    const String* s = as<String>(string, kStringKind);
    return s ? s->text : QString();
}

bool stringIsMutable(Ref string)
{
    return mutableString(string) != nullptr;
}

namespace {

    // Runs of digits compare by their value ("file9" before "file10"), the rest as text.
    int compareNumerically(const QString& x, const QString& y, Qt::CaseSensitivity cs)
    {
        // Each string has its own position, because matching runs of digits can differ in length.
        qsizetype i = 0;
        qsizetype j = 0;
        while (i < x.size() && j < y.size()) {
            if (x.at(i).isDigit() && y.at(j).isDigit()) {
                qsizetype ei = i;
                qsizetype ej = j;
                while (ei < x.size() && x.at(ei).isDigit())
                    ++ei;
                while (ej < y.size() && y.at(ej).isDigit())
                    ++ej;
                QStringView p = QStringView(x).mid(i, ei - i);
                QStringView q = QStringView(y).mid(j, ej - j);
                // Leading zeros are dropped but the last digit is kept, so "007" counts as "7" and
                // "000" as "0". After that a longer run is the larger number, and runs of equal
                // length compare digit by digit. No run is converted to an integer, so its length
                // cannot overflow one.
                while (p.size() > 1 && p.front() == QLatin1Char('0'))
                    p = p.mid(1);
                while (q.size() > 1 && q.front() == QLatin1Char('0'))
                    q = q.mid(1);
                if (p.size() != q.size())
                    return p.size() < q.size() ? -1 : 1;
                if (const int c = p.compare(q))
                    return c;
                i = ei;
                j = ej;
                continue;
            }
            if (const int c = QStringView(x).mid(i, 1).compare(QStringView(y).mid(j, 1), cs))
                return c;
            ++i;
            ++j;
        }
        // At least one string is used up here, and the one with less left comes first: "file"
        // before "file2". "a007" and "a7" both end after equal runs and give 0.
        return (x.size() - i) < (y.size() - j) ? -1 : (x.size() - i) > (y.size() - j) ? 1 : 0;
    }

}

// Numeric comparison goes before localized comparison when both flags are set. The localized
// comparison has no case option, so both texts are case-folded first. A handle that is no string
// compares as empty text.
int stringCompare(Ref a, Ref b, int flags)
{
    const QString x = stringText(a);
    const QString y = stringText(b);
    const Qt::CaseSensitivity cs = (flags & kCompareCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int result = 0;
    if (flags & kCompareNumerically)
        result = compareNumerically(x, y, cs);
    else if (flags & kCompareLocalized)
        result = cs == Qt::CaseInsensitive ? QString::localeAwareCompare(x.toCaseFolded(), y.toCaseFolded())
                                           : QString::localeAwareCompare(x, y);
    else
        result = x.compare(y, cs);
    // The comparisons above promise only a sign, so the result is brought to -1, 0 or 1.
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

void stringAppend(Ref string, Ref other)
{
    if (String* s = mutableString(string))
        s->text += stringText(other);
}

void stringInsert(Ref string, Index index, Ref other)
{
    // An index below 0 inserts at the front and one past the end appends. The inserted text is a
    // copy, so a string can be inserted into itself.
    if (String* s = mutableString(string))
        s->text.insert(std::clamp<Index>(index, 0, s->text.size()), stringText(other));
}

void stringDelete(Ref string, Index start, Index length)
{
    if (String* s = mutableString(string)) {
        clampRange(s->text.size(), start, length);
        s->text.remove(start, length);
    }
}

void stringPad(Ref string, Ref pad, Index length, Index indexIntoPad)
{
    String* s = mutableString(string);
    if (!s || length < 0)
        return;
    // The length is the final length of the whole string, so a shorter one cuts the text, and no
    // pad is needed for that.
    if (length <= s->text.size()) {
        s->text.truncate(length);
        return;
    }
    const QString padText = stringText(pad);
    if (padText.isEmpty())
        return;
    // This clamp needs a pad that is not empty, hence the check above. Padding "ab" to 5 with
    // "xyz" from index 1 appends y, z and then x from the start again: "abyzx".
    Index at = std::clamp<Index>(indexIntoPad, 0, padText.size() - 1);
    s->text.reserve(length);
    while (s->text.size() < length) {
        s->text += padText.at(at);
        at = (at + 1) % padText.size();
    }
}

void stringTrim(Ref string, Ref set)
{
    String* s = mutableString(string);
    const QString cut = stringText(set);
    // The text to cut is matched as a whole, not as a set of characters: cutting "ab" from
    // "ababXab" leaves "X". Empty text matches without shortening anything, so the loops below
    // would never end on it.
    if (!s || cut.isEmpty())
        return;
    while (s->text.startsWith(cut))
        s->text.remove(0, cut.size());
    while (s->text.endsWith(cut))
        s->text.chop(cut.size());
}

void stringTrimWhitespace(Ref string)
{
    if (String* s = mutableString(string))
        s->text = s->text.trimmed();
}

void stringCapitalize(Ref string)
{
    String* s = mutableString(string);
    if (!s)
        return;
    // Letters and digits inside a word are lowered, and an apostrophe does not start a new word:
    // "don't STOP" becomes "Don't Stop".
    bool wordStart = true;
    for (QChar& c : s->text) {
        if (c.isLetterOrNumber()) {
            c = wordStart ? c.toTitleCase() : c.toLower();
            wordStart = false;
        } else {
            wordStart = c != QLatin1Char('\'');
        }
    }
}

void stringLowercase(Ref string)
{
    if (String* s = mutableString(string))
        s->text = s->text.toLower();
}

void stringUppercase(Ref string)
{
    if (String* s = mutableString(string))
        s->text = s->text.toUpper();
}

// ---- URLs

Ref urlCreateWithFileSystemPath(Ref path, int pathStyle, bool isDirectory)
{
    const String* s = as<String>(path, kStringKind);
    // Other path styles, empty paths and paths with an embedded zero character give 0.
    if (!s || pathStyle != 0 || s->text.isEmpty() || s->text.contains(QChar(0)))
        return 0;
    auto* url = new URL();
    // Relative paths are fixed against the working directory at this moment. cleanPath drops a
    // trailing slash, so it is put back only for a directory. URLs compare by path text, so
    // "/a/img" and "/a/img/" are different URLs.
    url->path = QDir::cleanPath(QDir::current().absoluteFilePath(s->text));
    if (isDirectory && !url->path.endsWith(QLatin1Char('/')))
        url->path += QLatin1Char('/');
    return adopt(url);
}

Ref urlCreateFromFileReference(const FileManagerCore::FileReference& ref)
{
    if (FileManagerCore::locate(ref) != FileManagerCore::noErr)
        return 0;
    auto* url = new URL();
    url->path = ref.path;
    // Here the disk decides whether the path gets its directory slash, not the caller.
    if (QFileInfo(ref.path).isDir() && !url->path.endsWith(QLatin1Char('/')))
        url->path += QLatin1Char('/');
    return adopt(url);
}

bool urlGetFileReference(Ref url, FileManagerCore::FileReference& out)
{
    const URL* u = as<URL>(url, kURLKind);
    return u && FileManagerCore::makeReference(u->path, out) == FileManagerCore::noErr;
}

Ref urlGetString(Ref url)
{
    URL* u = as<URL>(url, kURLKind);
    if (!u)
        return 0;
    // The string is made on first use and kept by the URL, which releases it in its destructor.
    // The caller only borrows it and must retain it to keep it longer than the URL.
    if (!u->string)
        u->string = stringCreate(QUrl::fromLocalFile(u->path).toString(QUrl::FullyEncoded));
    return u->string;
}

QString urlPath(Ref url)
{
    const URL* u = as<URL>(url, kURLKind);
    return u ? u->path : QString();
}

// ---- Data

Ref dataCreate(const char* bytes, Index length)
{
    // QByteArray would read a negative length as text ending in a zero byte, so it is refused
    // before it gets there.
    if (length < 0 || (length > 0 && !bytes))
        return 0;
    return adopt(new Data(QByteArray(bytes, length), false));
}

Ref dataCreateMutable()
{
    return adopt(new Data(QByteArray(), true));
}

Ref dataCreateMutableCopy(Ref data)
{
    const Data* d = as<Data>(data, kDataKind);
    return d ? adopt(new Data(d->bytes, true)) : 0;
}

Index dataLength(Ref data)
{
    const Data* d = as<Data>(data, kDataKind);
    return d ? d->bytes.size() : 0;
}

// The bytes come back as a value of their own, so later changes to the data do not show in them.
// The range is cut to the data.
QByteArray dataBytes(Ref data, Index start, Index length)
{
    const Data* d = as<Data>(data, kDataKind);
    if (!d)
        return QByteArray();
    clampRange(d->bytes.size(), start, length);
    return d->bytes.mid(start, length);
}

bool dataIsMutable(Ref data)
{
    return mutableData(data) != nullptr;
}

void dataAppendBytes(Ref data, const char* bytes, Index length)
{
    if (Data* d = mutableData(data); d && bytes && length > 0)
        d->bytes.append(bytes, length);
}

void dataDeleteBytes(Ref data, Index start, Index length)
{
    if (Data* d = mutableData(data)) {
        clampRange(d->bytes.size(), start, length);
        d->bytes.remove(start, length);
    }
}

void dataSetLength(Ref data, Index length)
{
    if (Data* d = mutableData(data); d && length >= 0) {
        // The old size is read before the resize, because the new bytes come uninitialized and
        // must be zeroed: growing from 3 to 5 clears bytes 3 and 4. Shrinking just cuts.
        const qsizetype old = d->bytes.size();
        d->bytes.resize(length);
        if (length > old)
            std::memset(d->bytes.data() + old, 0, length - old);
    }
}

void dataIncreaseLength(Ref data, Index extra)
{
    // A length past what an Index holds is refused, the data left as it was.
    const Index length = dataLength(data);
    // The test subtracts from the maximum, because adding first could itself overflow.
    if (extra > 0 && extra <= std::numeric_limits<Index>::max() - length)
        dataSetLength(data, length + extra);
}

void dataReplaceBytes(Ref data, Index start, Index length, const char* bytes, Index count)
{
    Data* d = mutableData(data);
    if (!d || count < 0 || (count > 0 && !bytes))
        return;
    clampRange(d->bytes.size(), start, length);
    // The new bytes are copied before the data changes, so they may even point into it. A count of
    // 0 deletes the range, and a length of 0 inserts at the start position.
    d->bytes.replace(start, length, QByteArray(bytes, count));
}

// ---- Numbers

Index numberByteSizeOfType(int typeCode)
{
    // Codes 1 to 14 have a size. For others the answer is 0, which numberCreate and numberGetValue
    // take as their sign to refuse the code. Codes 10 and 14 follow the width of Index.
    switch (typeCode) {
    case 1:
    case 7:
        return 1;
    case 2:
    case 8:
        return 2;
    case 3:
    case 5:
    case 9:
    case 12:
        return 4;
    case 4:
    case 6:
    case 11:
    case 13:
        return 8;
    case 10:
    case 14:
        return Index(sizeof(Index));
    default:
        return 0;
    }
}

namespace {

    // Together with the byte size this picks the format: codes 5 and 12 are four-byte floats, 6
    // and 13 eight-byte doubles.
    bool isFloatCode(int typeCode)
    {
        return typeCode == 5 || typeCode == 6 || typeCode == 12 || typeCode == 13;
    }

    template <typename T> T readAs(const void* p)
    {
        // Copying the bytes works for an address of any alignment, where reading through a cast
        // pointer might not.
        T value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }

    template <typename T> void writeAs(void* p, T value)
    {
        std::memcpy(p, &value, sizeof value);
    }

}

Ref numberCreate(int typeCode, const void* value)
{
    const Index size = numberByteSizeOfType(typeCode);
    if (size == 0 || !value)
        return 0;
    auto* n = new Number();
    n->typeCode = typeCode;
    n->isFloat = isFloatCode(typeCode);
    if (n->isFloat) {
        // Floats are widened to double and integers to 64 bits, so the other functions deal with
        // two forms only. The type code remembers the original width.
        n->real = size == 4 ? double(readAs<float>(value)) : readAs<double>(value);
    } else {
        switch (size) {
        case 1:
            // The signed type keeps the sign while widening: the byte FF becomes -1, not 255.
            n->integer = readAs<std::int8_t>(value);
            break;
        case 2:
            n->integer = readAs<std::int16_t>(value);
            break;
        case 4:
            n->integer = readAs<std::int32_t>(value);
            break;
        default:
            n->integer = readAs<std::int64_t>(value);
            break;
        }
    }
    return adopt(n);
}

int numberGetType(Ref number)
{
    const Number* n = as<Number>(number, kNumberKind);
    return n ? n->typeCode : 0;
}

Index numberGetByteSize(Ref number)
{
    return numberByteSizeOfType(numberGetType(number));
}

bool numberIsFloatType(Ref number)
{
    const Number* n = as<Number>(number, kNumberKind);
    return n && n->isFloat;
}

bool numberGetValue(Ref number, int typeCode, void* out)
{
    const Number* n = as<Number>(number, kNumberKind);
    const Index size = numberByteSizeOfType(typeCode);
    // On these refusals nothing is written to the output.
    if (!n || size == 0 || !out)
        return false;
    const double real = n->isFloat ? n->real : double(n->integer);
    if (isFloatCode(typeCode)) {
        if (size == 4)
            writeAs<float>(out, float(real));
        else
            writeAs<double>(out, real);
        return n->isFloat || double(std::int64_t(real)) == real;
    }
    // Integers out of range saturate (NaN gives 0); the answer says whether the value fitted.
    std::int64_t whole = n->integer;
    // Casting a double outside the 64-bit range to an integer is undefined, so large values go to
    // the limits before the cast. The cast cuts towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    if (n->isFloat)
        whole = std::isnan(real) ? 0 : real >= 9.2e18 ? INT64_MAX : real <= -9.2e18 ? INT64_MIN : std::int64_t(real);
    // One byte gives a limit of 127 and so the range -128 to 127: 300 is written as 127 and the
    // answer is false. Eight bytes take the constant, because the shift would overflow there.
    const std::int64_t limit = size >= 8 ? INT64_MAX : (std::int64_t(1) << (size * 8 - 1)) - 1;
    const std::int64_t clamped = std::clamp<std::int64_t>(whole, -limit - 1, limit);
    switch (size) {
    case 1:
        writeAs<std::int8_t>(out, std::int8_t(clamped));
        break;
    case 2:
        writeAs<std::int16_t>(out, std::int16_t(clamped));
        break;
    case 4:
        writeAs<std::int32_t>(out, std::int32_t(clamped));
        break;
    default:
        writeAs<std::int64_t>(out, clamped);
        break;
    }
    // A lost fraction also counts as not fitting: 2.5 writes 2 and answers false.
    return clamped == whole && (!n->isFloat || double(whole) == real);
}

int numberCompare(Ref a, Ref b)
{
    const Number* x = as<Number>(a, kNumberKind);
    const Number* y = as<Number>(b, kNumberKind);
    // A handle that is no number gives 0, the same answer as for equal values, so equal checks the
    // kinds before it calls this.
    if (!x || !y)
        return 0;
    // Two integers are compared as they are: as doubles, 9007199254740992 and 9007199254740993
    // would be the same value.
    if (!x->isFloat && !y->isFloat)
        return x->integer < y->integer ? -1 : x->integer > y->integer ? 1 : 0;
    const long double p = x->isFloat ? x->real : x->integer;
    const long double q = y->isFloat ? y->real : y->integer;
    return p < q ? -1 : p > q ? 1 : 0;
}

// ---- Booleans, null, dates

Ref booleanTrue()
{
    // Made on the first call and the same object ever after, so two references to true are equal
    // as handles. The caller gets no count of its own.
    static const Ref shared = adoptShared(new Boolean(true));
    return shared;
}

Ref booleanFalse()
{
    static const Ref shared = adoptShared(new Boolean(false));
    return shared;
}

bool booleanGetValue(Ref boolean)
{
    // A handle of another kind reads as false.
    const Boolean* b = as<Boolean>(boolean, kBooleanKind);
    return b && b->value;
}

Ref null()
{
    static const Ref shared = adoptShared(new Object(kNullKind));
    return shared;
}

Ref dateCreate(double absoluteTime)
{
    // NaN and infinities are refused. A NaN would not even equal itself, which would break the
    // comparison and hashing of dates.
    if (!std::isfinite(absoluteTime))
        return 0;
    return adopt(new Date(absoluteTime));
}

double dateGetAbsoluteTime(Ref date)
{
    const Date* d = as<Date>(date, kDateKind);
    // The 0 for a handle that is no date is also a valid time, so callers that must tell them
    // apart check the type first.
    return d ? d->absoluteTime : 0;
}

}
