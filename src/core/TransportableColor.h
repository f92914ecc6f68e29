// An 8-bit RGB colour value; written as red, green and blue in decimal joined by ",".
#pragma once

#include "core/TransportableItem.h"

#include <QColor>
#include <QDomNode>
#include <QStringView>

class TransportableColor : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 7;

    TransportableColor() = default;
    explicit TransportableColor(const QColor& value);
    // Rebuilds the value from a "color" element: the first three comma-separated numbers, each clamped to
    // 0..255; missing parts read 0 and parts after the third are ignored.
    explicit TransportableColor(const QDomNode& node);
    // The value an element's text stands for; the element and the document readers share it.
    static QColor valueFromText(QStringView text);

    int32_t transportType() const override { return TypeCode; }
    QDomElement AsXMLElement() const override;

    QColor Value { 0, 0, 0 };
};
