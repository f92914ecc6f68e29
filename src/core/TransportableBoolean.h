// A Boolean value; written as "1" or "0", and only the exact text "1" reads True.
#pragma once

#include "core/TransportableItem.h"

#include <QDomNode>
#include <QStringView>

class TransportableBoolean : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 4;

    TransportableBoolean() = default;
    explicit TransportableBoolean(bool value);
    // Rebuilds the value from a "boolean" element; an element without children keeps the initial value.
    explicit TransportableBoolean(const QDomNode& node);
    // The value an element's text stands for; the element and the document readers share it.
    static bool valueFromText(QStringView text);

    int32_t transportType() const override { return TypeCode; }
    QDomElement AsXMLElement() const override;

    bool Value = false;
};
