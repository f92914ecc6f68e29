// A table from text keys to values. Keys compare without regard to letter case; a key may be present with
// nothing as its value. Entries keep the order in which their keys were first stored, so that saving the
// same table twice gives the same file.
#pragma once

#include "core/TransportableItem.h"

#include <QDomNode>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class TransportableDictionary : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 6;

    TransportableDictionary() = default;
    // Rebuilds the table from a "dictionary" element: each child element is one entry, its "key" child (any
    // letter case) gives the key and its other child the value; where there are several, the last wins.
    // An entry without a "key" child is passed over; a value that is no value kind stores the key with nothing.
    explicit TransportableDictionary(const QDomNode& node);

    int32_t transportType() const override { return TypeCode; }
    // One "item" per entry that has a value (a "key" element, then the value's element); keys with nothing,
    // or whose value gives no element, are left out.
    QDomElement AsXMLElement() const override;

    // The number of keys, keys present with nothing included.
    int32_t Count() const;
    // The key at the position (0 to Count() - 1) of the order of entries; throws OutOfBoundsException otherwise.
    QString Key(int32_t index) const;
    // The value stored under the key; nothing when the key is absent or holds nothing.
    std::shared_ptr<TransportableItem> Value(const QString& key) const;
    // Stores the value under the key, replacing what a key equal to it without regard to case held. The entry
    // keeps its place and the letter case it was first stored with. Storing nothing keeps the key present.
    void setValue(const QString& key, std::shared_ptr<TransportableItem> value);
    bool HasKey(const QString& key) const;

private:
    struct Entry {
        QString key;
        std::shared_ptr<TransportableItem> value;
    };
    QList<Entry> mEntries;
    // Case-folded key to its position in mEntries, counted from 1.
    QHash<QString, qsizetype> pDict;
};
