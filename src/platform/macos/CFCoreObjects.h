// The object kinds of the core (private to src/platform/macos/CFCore*.cpp): what each handle points at.
#pragma once

#include "platform/macos/CFCore.h"

#include <QUrl>
#include <vector>

namespace CFCore::detail {

enum Kind : TypeID {
    kNoKind = 0,
    kStringKind = 1,
    kURLKind,
    kBundleKind,
    kDataKind,
    kArrayKind,
    kDictionaryKind,
    kNumberKind,
    kBooleanKind,
    kDateKind,
    kNullKind,
};

struct Object {
    explicit Object(Kind k)
        : kind(k)
    {
    }
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Kind kind;
    Index count = 1;
    bool shared = false; // the core's own shared objects are never freed
};

struct String final : Object {
    String(QString t, bool m)
        : Object(kStringKind)
        , text(std::move(t))
        , isMutable(m)
    {
    }
    QString text;
    bool isMutable;
};

struct URL final : Object {
    URL()
        : Object(kURLKind)
    {
    }
    ~URL() override;
    QString path; // absolute, a folder's ending in "/"
    Ref string = 0; // the URL's text, made when first asked for and owned by the URL
};

struct Bundle final : Object {
    Bundle()
        : Object(kBundleKind)
    {
    }
    bool isMain = false;
    QString folder; // not for the main bundle: it asks the program's location every time
};

struct Data final : Object {
    Data(QByteArray b, bool m)
        : Object(kDataKind)
        , bytes(std::move(b))
        , isMutable(m)
    {
    }
    QByteArray bytes;
    bool isMutable;
};

struct Array final : Object {
    Array(const ArrayCallBacks* cb, bool m)
        : Object(kArrayKind)
        , callBacks(cb ? *cb : ArrayCallBacks {})
        , isMutable(m)
    {
    }
    ~Array() override;
    ArrayCallBacks callBacks;
    bool isMutable;
    std::vector<Ref> values;
};

struct Dictionary final : Object {
    Dictionary(const DictionaryKeyCallBacks* k, const DictionaryValueCallBacks* v, bool m)
        : Object(kDictionaryKind)
        , keyCallBacks(k ? *k : DictionaryKeyCallBacks {})
        , valueCallBacks(v ? *v : DictionaryValueCallBacks {})
        , isMutable(m)
    {
    }
    ~Dictionary() override;
    DictionaryKeyCallBacks keyCallBacks;
    DictionaryValueCallBacks valueCallBacks;
    bool isMutable;
    std::vector<Ref> keys;
    std::vector<Ref> values;
};

struct Number final : Object {
    Number()
        : Object(kNumberKind)
    {
    }
    int typeCode = 0;
    bool isFloat = false;
    std::int64_t integer = 0;
    double real = 0;
};

struct Boolean final : Object {
    explicit Boolean(bool v)
        : Object(kBooleanKind)
        , value(v)
    {
    }
    bool value;
};

struct Date final : Object {
    explicit Date(double t)
        : Object(kDateKind)
        , absoluteTime(t)
    {
    }
    double absoluteTime;
};

// Registers a new object and answers its handle (the object's count is 1).
Ref adopt(Object* object);
// The object of a handle the core knows, else nullptr.
Object* find(Ref ref);
template <typename T> T* as(Ref ref, Kind kind)
{
    Object* object = find(ref);
    return object && object->kind == kind ? static_cast<T*>(object) : nullptr;
}
// A shared object that lives as long as the program.
Ref adoptShared(Object* object);

// The records of collections the core makes itself (resource lists, property lists): they hold a count
// of each element.
const ArrayCallBacks* objectArrayCallBacks();
const DictionaryKeyCallBacks* objectKeyCallBacks();
const DictionaryValueCallBacks* objectValueCallBacks();

}
