// The values a property list holds: a tagged value of one kind (nothing, integer, real, date, text,
// dictionary, list, bytes, file, Boolean, colour), and the two containers. Containers are shared: a
// dictionary or list stored in another is the same object, so filling it later shows everywhere.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>

class PlistDictionary;
class PlistList;

class PlistValue {
public:
    enum class Kind { Empty, Integer, Real, Date, Text, Dictionary, List, Bytes, File, Boolean, Color };

    PlistValue() = default;
    static PlistValue integer(int32_t value);
    static PlistValue real(double value);
    static PlistValue date(const QDateTime& value);
    static PlistValue text(const QString& value);
    static PlistValue dictionary(std::shared_ptr<PlistDictionary> value);
    static PlistValue list(std::shared_ptr<PlistList> value);
    static PlistValue bytes(const QByteArray& value);
    static PlistValue file(const QFileInfo& value);
    static PlistValue boolean(bool value);
    static PlistValue color(const QColor& value);

    Kind kind() const { return Kind(mValue.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // The value of that kind; the kind's zero (0, "", nothing...) for a value of another kind.
    int32_t toInteger() const;
    double toReal() const;
    QDateTime toDate() const;
    QByteArray toBytes() const;
    QFileInfo toFile() const;
    bool toBoolean() const;
    QColor toColor() const;
    std::shared_ptr<PlistDictionary> toDictionary() const;
    std::shared_ptr<PlistList> toList() const;
    // Text of text, integers and reals as decimal numbers, Booleans as "True"/"False"; "" for the rest.
    QString toText() const;

private:
    using Storage = std::variant<std::monostate, int32_t, double, QDateTime, QString, std::shared_ptr<PlistDictionary>,
        std::shared_ptr<PlistList>, QByteArray, QFileInfo, bool, QColor>;
    template <Kind K, typename T> static PlistValue make(T&& value)
    {
        PlistValue v;
        v.mValue.emplace<size_t(K)>(std::forward<T>(value));
        return v;
    }
    template <Kind K> const auto* get() const { return std::get_if<size_t(K)>(&mValue); }
    Storage mValue;
};

// Text keys compared without regard to case, kept in the order they were first stored.
class PlistDictionary {
public:
    int32_t Count() const { return int32_t(mEntries.size()); }
    // The key at the position (0 to Count() - 1); "" outside.
    QString Key(int32_t index) const;
    // The value at the position (0 to Count() - 1); nothing outside.
    PlistValue ValueAt(int32_t index) const;
    bool HasKey(const QString& key) const;
    // Nothing when the key is absent.
    PlistValue Value(const QString& key) const;
    // Replaces the value of a key equal to it without regard to case, in its place (the first letter case
    // stays), or appends a new entry.
    void setValue(const QString& key, const PlistValue& value);

private:
    struct Entry {
        QString key;
        PlistValue value;
    };
    QList<Entry> mEntries;
    QHash<QString, qsizetype> mIndex; // case-folded key to its position
};

// Values in order, positions counted from 1.
class PlistList {
public:
    int32_t Count() const { return int32_t(mItems.size()); }
    // The value at the position (1 to Count()); nothing outside.
    PlistValue Item(int32_t position) const;
    void Append(const PlistValue& value) { mItems.append(value); }

private:
    QList<PlistValue> mItems;
};
