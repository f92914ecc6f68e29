// A byte string (any bytes, no text encoding); written as Base64 in lines of 76 characters.
#pragma once

#include "core/TransportableItem.h"

#include <QByteArray>
#include <QDomNode>
#include <QStringView>

class TransportableBinary : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 9;

    TransportableBinary() = default;
    explicit TransportableBinary(const QByteArray& value);
    // Rebuilds the value from a "binary" element; an element without children keeps the initial value.
    explicit TransportableBinary(const QDomNode& node);
    // The value an element's text stands for; the element and the document readers share it.
    static QByteArray valueFromText(QStringView text);

    int32_t transportType() const override { return TypeCode; }
    QDomElement AsXMLElement() const override;

    QByteArray Value;
};
