// An ordered list of values, indexed from 0; members are shared, not copied, and a member may be nothing.
#pragma once

#include "core/TransportableItem.h"

#include <QDomNode>
#include <QList>
#include <QString>
#include <memory>

class TransportableArray : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 5;

    TransportableArray() = default;
    // Rebuilds the list from an "array" element: one member per child element, in document order; a child
    // that is no value kind gives a member that is nothing. Text between the elements is passed over.
    explicit TransportableArray(const QDomNode& node);

    int32_t transportType() const override { return TypeCode; }
    // The members' elements in index order; members that are nothing, or give no element, are passed over.
    QDomElement AsXMLElement() const override;

    // The member at the index; nothing for an index outside 0 to Count() - 1.
    std::shared_ptr<TransportableItem> Item(int32_t index) const;
    // Replaces the member at the index; throws OutOfBoundsException outside 0 to Count() - 1.
    void setItem(int32_t index, std::shared_ptr<TransportableItem> item);
    void Append(std::shared_ptr<TransportableItem> item);
    int32_t Count() const;
    // Removes the member at the index, later members move down; throws OutOfBoundsException when out of range.
    void Remove(int32_t index);
    // Whether a string member equals the text without regard to letter case; other kinds are passed over.
    bool HasString(const QString& text) const;

private:
    QList<std::shared_ptr<TransportableItem>> Values;
};
