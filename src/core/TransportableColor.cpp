// An 8-bit RGB colour value.
#include "core/TransportableColor.h"

#include "core/TransportManager.h"
#include "framework/Numbers.h"
#include "framework/Xml.h"

#include <QList>
#include <algorithm>

// Turns a colour to and from the decimal channel text of a "color" element. The node constructor
// relies on valueFromText, which yields a valid colour for any text, and AsXMLElement writes the
// same three channels back.
QColor TransportableColor::valueFromText(QStringView text)
{
    const QList<QStringView> parts = text.split(u',');
    int rgb[3] = { 0, 0, 0 };
    // Both limits matter: "300,-5" has two parts, which clamp to 255 and 0, and blue keeps its
    // initial 0.
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        rgb[i] = std::clamp(Numbers::toInt32(Numbers::leadingNumber(parts[i])), 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

TransportableColor::TransportableColor(const QColor& value)
    : Value(value)
{
}

TransportableColor::TransportableColor(const QDomNode& node)
    : Value(valueFromText(Xml::firstChildText(node)))
{
}

QDomElement TransportableColor::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("color"));
    // A QColor may be held in another model such as HSV; alpha is not written.
    const QColor rgb = Value.toRgb();
    element.appendChild(
        TransportManager::NewXMLText(QStringLiteral("%1,%2,%3").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue())));
    return element;
}
