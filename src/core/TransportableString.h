// A text value; written as the text unchanged (the serialiser escapes markup).
#pragma once

#include "core/TransportableItem.h"

#include <QDomNode>
#include <QString>

class TransportableString : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 1;

    TransportableString() = default;
    explicit TransportableString(const QString& value);
    // Rebuilds the value from a "string" element; an element without children keeps the initial value.
    explicit TransportableString(const QDomNode& node);

    int32_t transportType() const override { return TypeCode; }
    QDomElement AsXMLElement() const override;

    QString Value;
};
