// A signed 32-bit integer value; written in plain decimal.
#pragma once

#include "core/TransportableItem.h"

#include <QDomNode>
#include <QStringView>
#include <cstdint>

class TransportableInteger : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 2;

    TransportableInteger() = default;
    explicit TransportableInteger(int32_t value);
    // Rebuilds the value from an "integer" element; an element without children keeps the initial value.
    explicit TransportableInteger(const QDomNode& node);
    // The value an element's text stands for; the element and the document readers share it.
    static int32_t valueFromText(QStringView text);

    int32_t transportType() const override { return TypeCode; }
    QDomElement AsXMLElement() const override;

    int32_t Value = 0;
};
