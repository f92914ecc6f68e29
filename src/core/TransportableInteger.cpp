// A signed 32-bit integer value.
#include "core/TransportableInteger.h"

#include "core/TransportManager.h"
#include "framework/Numbers.h"
#include "framework/Xml.h"

// Keeps a 32-bit number and turns it to and from the decimal text of an "integer" element, with
// valueFromText doing the reading for the node constructor.
TransportableInteger::TransportableInteger(int32_t value)
    : Value(value)
{
}

TransportableInteger::TransportableInteger(const QDomNode& node)
    : Value(valueFromText(Xml::firstChildText(node)))
{
}

int32_t TransportableInteger::valueFromText(QStringView text)
{
    // The number at the start of the text is taken first and only then brought to 32 bits.
    return Numbers::toInt32(Numbers::leadingNumber(text));
}

QDomElement TransportableInteger::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("integer"));
    element.appendChild(TransportManager::NewXMLText(QString::number(Value)));
    return element;
}
