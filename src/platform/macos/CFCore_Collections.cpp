// Arrays and dictionaries of the core: elements are kept and let go through the collection's callback
// records, so whoever built the collection decides whether it holds counts of its elements.
#include "platform/macos/CFCore.h"

#include "platform/macos/CFCoreObjects.h"

#include <algorithm>

namespace CFCore {

using namespace detail;

namespace {

    // The collection stores what the retain callback answers, which may differ from the value
    // passed in. Callers must therefore keep the result and later hand that same result to letGo.
    Ref keep(const ArrayCallBacks& cb, Ref value)
    {
        return cb.retain ? cb.retain(0, value) : value;
    }
    void letGo(const ArrayCallBacks& cb, Ref value)
    {
        if (cb.release)
            cb.release(0, value);
    }

    // Every array edit passes through here: an unknown handle, another kind of object and an
    // immutable array all give nullptr, which turns the edit into a no-op.
    Array* mutableArray(Ref ref)
    {
        Array* a = as<Array>(ref, kArrayKind);
        return a && a->isMutable ? a : nullptr;
    }

    // The same gate for dictionary edits. The reading functions use as<Dictionary> directly, since
    // they accept immutable dictionaries as well.
    Dictionary* mutableDictionary(Ref ref)
    {
        Dictionary* d = as<Dictionary>(ref, kDictionaryKind);
        return d && d->isMutable ? d : nullptr;
    }

    // The position of the key, or -1.
    qsizetype indexOfKey(const Dictionary& d, Ref key)
    {
        const EqualCallBack equalFn = d.keyCallBacks.equal;
        const HashCallBack hashFn = d.keyCallBacks.hash;
        // The wanted hash is computed once, before the walk. Without a hash callback the value is
        // not used for matching.
        const HashCode wanted = hashFn ? hashFn(key) : key;
        for (size_t i = 0; i < d.keys.size(); ++i) {
            const Ref candidate = d.keys[i];
            // Identity is tested first, so a key finds itself even when there is no equal
            // callback; with no callbacks this is the only way to match.
            if (candidate == key)
                return qsizetype(i);
            // The hash only spares calls of equalFn; the search is still linear. Keys that equalFn
            // calls equal must also hash alike, or the entry is passed over and setEntry adds a
            // second one.
            if (equalFn && (!hashFn || hashFn(candidate) == wanted) && equalFn(candidate, key))
                return qsizetype(i);
        }
        return -1;
    }

    // Sets or replaces one entry for creation, copying and dictionarySetValue alike. It does not
    // test isMutable, which lets dictionaryCreate fill an immutable dictionary; callers acting on
    // an existing one must go through mutableDictionary first.
    void setEntry(Dictionary& d, Ref key, Ref value)
    {
        const qsizetype at = indexOfKey(d, key);
        // The new value is retained before the old one is released. Setting the same object again
        // with a count of 1 goes 1, 2, 1; the other order would reach zero and free it.
        const Ref kept = d.valueCallBacks.retain ? d.valueCallBacks.retain(0, value) : value;
        if (at >= 0) {
            const Ref old = d.values[size_t(at)];
            d.values[size_t(at)] = kept;
            if (d.valueCallBacks.release)
                d.valueCallBacks.release(0, old);
            // On a replacement the key first stored stays, in its old position, and the key passed
            // in is not retained.
            return;
        }
        // keys and values are parallel: entry i is keys[i] with values[i]. Both grow here
        // together, and each removal has to shorten both.
        d.keys.push_back(d.keyCallBacks.retain ? d.keyCallBacks.retain(0, key) : key);
        d.values.push_back(kept);
    }

    // The entries are swapped out first, so the dictionary is already empty while the release
    // callbacks run, and a callback that looks into it finds no entry that is being let go.
    void clearEntries(Dictionary& d)
    {
        std::vector<Ref> keys;
        std::vector<Ref> values;
        keys.swap(d.keys);
        values.swap(d.values);
        for (size_t i = 0; i < keys.size(); ++i) {
            if (d.keyCallBacks.release)
                d.keyCallBacks.release(0, keys[i]);
            if (d.valueCallBacks.release)
                d.valueCallBacks.release(0, values[i]);
        }
    }

}

namespace detail {

    namespace {
        // Fits the core's one-argument retain to the callback signature; the allocator is ignored.
        Ref retainElement(Ref, Ref value)
        {
            return retain(value);
        }
        void releaseElement(Ref, Ref value)
        {
            release(value);
        }
    }

    // The record is static, so the pointer stays valid and callers do not free it. Collections
    // copy it when they are built.
    const ArrayCallBacks* objectArrayCallBacks()
    {
        static const ArrayCallBacks record { 0, &retainElement, &releaseElement, &copyDescription, &equal };
        return &record;
    }

    const DictionaryKeyCallBacks* objectKeyCallBacks()
    {
        static const DictionaryKeyCallBacks record { 0, &retainElement, &releaseElement, &copyDescription, &equal,
            &hash };
        return &record;
    }

    const DictionaryValueCallBacks* objectValueCallBacks()
    {
        static const DictionaryValueCallBacks record { 0, &retainElement, &releaseElement, &copyDescription, &equal };
        return &record;
    }

    Array::~Array()
    {
        // The callback record is a member and still alive in the destructor body, so the elements
        // can be let go here; the vector alone would only drop the numbers and leave their counts
        // held.
        std::vector<Ref> held;
        held.swap(values);
        for (const Ref value : held)
            letGo(callBacks, value);
    }

    Dictionary::~Dictionary()
    {
        clearEntries(*this);
    }

}

// ---- Arrays

Ref arrayCreate(const Ref* values, Index count, const ArrayCallBacks* callBacks)
{
    // A null values pointer is accepted when count is 0, which makes an empty array.
    if (count < 0 || (count > 0 && !values))
        return 0;
    auto* a = new Array(callBacks, false);
    a->values.reserve(size_t(count));
    // Filled directly rather than through arrayAppendValue, which refuses an immutable array. The
    // handle is made last, once the contents are complete.
    for (Index i = 0; i < count; ++i)
        a->values.push_back(keep(a->callBacks, values[i]));
    return adopt(a);
}

Ref arrayCreateMutable(const ArrayCallBacks* callBacks)
{
    return adopt(new Array(callBacks, true));
}

// Accepts an immutable source. The copy takes over the source's callbacks and retains each element
// itself, so either array can be released first.
Ref arrayCreateMutableCopy(Ref array)
{
    const Array* source = as<Array>(array, kArrayKind);
    if (!source)
        return 0;
    auto* a = new Array(&source->callBacks, true);
    for (const Ref value : source->values)
        a->values.push_back(keep(a->callBacks, value));
    return adopt(a);
}

Index arrayCount(Ref array)
{
    const Array* a = as<Array>(array, kArrayKind);
    return a ? Index(a->values.size()) : 0;
}

// The element is borrowed: no count is added, so a caller that needs it beyond the array's own
// hold must retain it.
Ref arrayGetValueAtIndex(Ref array, Index index)
{
    const Array* a = as<Array>(array, kArrayKind);
    if (!a || index < 0 || index >= Index(a->values.size()))
        return 0;
    return a->values[size_t(index)];
}

Index arrayGetValues(Ref array, Index start, Index count, Ref* out)
{
    const Array* a = as<Array>(array, kArrayKind);
    if (!a || !out)
        return 0;
    const Index size = Index(a->values.size());
    start = std::clamp<Index>(start, 0, size);
    // Comparing against size - start avoids the sum start + count, which could overflow. With 5
    // elements, start 3 and count 10, the count becomes 2 and elements 3 and 4 are written.
    count = std::clamp<Index>(count, 0, size - start);
    std::copy_n(a->values.begin() + start, count, out);
    return count;
}

bool arrayIsMutable(Ref array)
{
    return mutableArray(array) != nullptr;
}

void arrayAppendValue(Ref array, Ref value)
{
    if (Array* a = mutableArray(array))
        a->values.push_back(keep(a->callBacks, value));
}

void arrayInsertValueAtIndex(Ref array, Index index, Ref value)
{
    if (Array* a = mutableArray(array)) {
        // A position outside the array is moved to the nearest end rather than refused: index 9 in
        // an array of 3 becomes 3, which appends.
        index = std::clamp<Index>(index, 0, Index(a->values.size()));
        a->values.insert(a->values.begin() + index, keep(a->callBacks, value));
    }
}

void arraySetValueAtIndex(Ref array, Index index, Ref value)
{
    Array* a = mutableArray(array);
    // An index equal to the size is allowed and appends; anything beyond would leave a gap and is
    // ignored.
    if (!a || index < 0 || index > Index(a->values.size()))
        return;
    // Retained before the old element is let go, so storing the element that is already there does
    // not free it.
    const Ref kept = keep(a->callBacks, value);
    if (index == Index(a->values.size())) {
        a->values.push_back(kept);
        return;
    }
    const Ref old = a->values[size_t(index)];
    a->values[size_t(index)] = kept;
    letGo(a->callBacks, old);
}

void arrayRemoveValueAtIndex(Ref array, Index index)
{
    Array* a = mutableArray(array);
    if (!a || index < 0 || index >= Index(a->values.size()))
        return;
    const Ref old = a->values[size_t(index)];
    // The element leaves the array before its release callback runs, so the array does not hold a
    // freed handle at that moment.
    a->values.erase(a->values.begin() + index);
    letGo(a->callBacks, old);
}

void arrayRemoveAllValues(Ref array)
{
    if (Array* a = mutableArray(array)) {
        std::vector<Ref> held;
        // As in clearEntries, the array is emptied first and the callbacks work from the local
        // list.
        held.swap(a->values);
        for (const Ref value : held)
            letGo(a->callBacks, value);
    }
}

void arrayExchangeValuesAtIndices(Ref array, Index index1, Index index2)
{
    Array* a = mutableArray(array);
    const Index size = a ? Index(a->values.size()) : 0;
    if (!a || index1 < 0 || index2 < 0 || index1 >= size || index2 >= size)
        return;
    // The elements only change places, so no callback is called and the counts stay as they were.
    std::swap(a->values[size_t(index1)], a->values[size_t(index2)]);
}

// ---- Dictionaries

Ref dictionaryCreate(const Ref* keys, const Ref* values, Index count, const DictionaryKeyCallBacks* keyCallBacks,
    const DictionaryValueCallBacks* valueCallBacks)
{
    if (count < 0 || (count > 0 && (!keys || !values)))
        return 0;
    auto* d = new Dictionary(keyCallBacks, valueCallBacks, false);
    // Going through setEntry makes repeated keys collapse: keys k, k with values 1, 2 give one
    // entry, k with 2. The count can thus be lower than the one passed in.
    for (Index i = 0; i < count; ++i)
        setEntry(*d, keys[i], values[i]);
    return adopt(d);
}

Ref dictionaryCreateMutable(const DictionaryKeyCallBacks* keyCallBacks, const DictionaryValueCallBacks* valueCallBacks)
{
    return adopt(new Dictionary(keyCallBacks, valueCallBacks, true));
}

Ref dictionaryCreateMutableCopy(Ref dictionary)
{
    const Dictionary* source = as<Dictionary>(dictionary, kDictionaryKind);
    if (!source)
        return 0;
    auto* d = new Dictionary(&source->keyCallBacks, &source->valueCallBacks, true);
    // Walking by position keeps the source's entry order in the copy.
    for (size_t i = 0; i < source->keys.size(); ++i)
        setEntry(*d, source->keys[i], source->values[i]);
    return adopt(d);
}

Index dictionaryCount(Ref dictionary)
{
    const Dictionary* d = as<Dictionary>(dictionary, kDictionaryKind);
    return d ? Index(d->keys.size()) : 0;
}

Ref dictionaryGetValue(Ref dictionary, Ref key)
{
    const Dictionary* d = as<Dictionary>(dictionary, kDictionaryKind);
    const qsizetype at = d ? indexOfKey(*d, key) : -1;
    // at stays -1 when d is null, so d is not followed then. A stored value of 0 looks the same as
    // a missing key here; dictionaryContainsKey tells them apart.
    return at >= 0 ? d->values[size_t(at)] : 0;
}

bool dictionaryContainsKey(Ref dictionary, Ref key)
{
    const Dictionary* d = as<Dictionary>(dictionary, kDictionaryKind);
    return d && indexOfKey(*d, key) >= 0;
}

// Each buffer given needs room for dictionaryCount entries, as no size is passed. The same index
// in both belongs to one entry, and the handles are borrowed.
void dictionaryGetKeysAndValues(Ref dictionary, Ref* keys, Ref* values)
{
    const Dictionary* d = as<Dictionary>(dictionary, kDictionaryKind);
    if (!d)
        return;
    if (keys)
        std::copy(d->keys.begin(), d->keys.end(), keys);
    if (values)
        std::copy(d->values.begin(), d->values.end(), values);
}

bool dictionaryIsMutable(Ref dictionary)
{
    return mutableDictionary(dictionary) != nullptr;
}

void dictionarySetValue(Ref dictionary, Ref key, Ref value)
{
    if (Dictionary* d = mutableDictionary(dictionary))
        setEntry(*d, key, value);
}

void dictionaryRemoveValue(Ref dictionary, Ref key)
{
    Dictionary* d = mutableDictionary(dictionary);
    const qsizetype at = d ? indexOfKey(*d, key) : -1;
    if (at < 0)
        return;
    // Both handles are copied out before the erase, because the stored ones are what must be
    // released, not the key passed in, which may only be equal to it.
    const Ref oldKey = d->keys[size_t(at)];
    const Ref oldValue = d->values[size_t(at)];
    d->keys.erase(d->keys.begin() + at);
    d->values.erase(d->values.begin() + at);
    if (d->keyCallBacks.release)
        d->keyCallBacks.release(0, oldKey);
    if (d->valueCallBacks.release)
        d->valueCallBacks.release(0, oldValue);
}

void dictionaryRemoveAllValues(Ref dictionary)
{
    if (Dictionary* d = mutableDictionary(dictionary))
        clearEntries(*d);
}

void dictionaryApplyFunction(Ref dictionary, DictionaryApplierFunction function, std::uintptr_t context)
{
    const Dictionary* d = as<Dictionary>(dictionary, kDictionaryKind);
    if (!d || !function)
        return;
    // A snapshot with counts of our own, so an applier that edits the dictionary cannot pull an entry away
    // from under the walk.
    // The counts are given back also when the applier throws.
    struct Snapshot {
        std::vector<Ref> keys;
        std::vector<Ref> values;
        Snapshot(const std::vector<Ref>& k, const std::vector<Ref>& v)
            : keys(k)
            , values(v)
        {
            // These counts come from the core's retain, not the dictionary's callbacks, so entries
            // are held even in a dictionary that holds none itself. Plain numbers that are no
            // handles are left alone.
            for (const Ref ref : keys)
                retain(ref);
            for (const Ref ref : values)
                retain(ref);
        }
        ~Snapshot()
        {
            for (const Ref ref : keys)
                release(ref);
            for (const Ref ref : values)
                release(ref);
        }
        // A copy would release the same counts a second time in its destructor.
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
    };
    // From here on d is not used, so the applier may even release the dictionary. Keys it adds are
    // not visited in this walk, and keys it removes still are, with the values they had at the
    // start.
    const Snapshot snapshot(d->keys, d->values);
    for (size_t i = 0; i < snapshot.keys.size(); ++i)
        function(snapshot.keys[i], snapshot.values[i], context);
}

}
