// A 64-bit floating-point value; written as the shortest decimal text that reads back as the same number.
#pragma once

#include "core/TransportableItem.h"

#include <QDomNode>
#include <QStringView>

class TransportableDouble : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 3;

    TransportableDouble() = default;
    explicit TransportableDouble(double value);
    // Rebuilds the value from a "double" element: the number its text begins with, else 0.
    explicit TransportableDouble(const QDomNode& node);
    // The value an element's text stands for; the element and the document readers share it.
    static double valueFromText(QStringView text);

    int32_t transportType() const override { return TypeCode; }
    QDomElement AsXMLElement() const override;

    double Value = 0.0;
};
