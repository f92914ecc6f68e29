// A byte string (any bytes, no text encoding).
#include "core/TransportableBinary.h"

#include "core/TransportManager.h"
#include "framework/Base64Lines.h"
#include "framework/Xml.h"

// Keeps a byte array and turns it to and from the text of a "binary" element. Reading goes from
// the node's first child text through valueFromText into Value; AsXMLElement takes the opposite
// way.
TransportableBinary::TransportableBinary(const QByteArray& value)
    : Value(value)
{
}

TransportableBinary::TransportableBinary(const QDomNode& node)
    : Value(valueFromText(Xml::firstChildText(node)))
{
}

QByteArray TransportableBinary::valueFromText(QStringView text)
{
    return Base64Lines::decode(text);
}

QDomElement TransportableBinary::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("binary"));
    // Raw bytes such as 0 cannot stand in XML text, so they go in as Base64.
    element.appendChild(TransportManager::NewXMLText(Base64Lines::encode(Value)));
    return element;
}
