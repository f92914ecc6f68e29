// A text value.
#include "core/TransportableString.h"

#include "core/TransportManager.h"
#include "framework/Xml.h"

// Keeps a text and moves it to and from a "string" element. There is no valueFromText step, as the
// element's text is the value itself, neither trimmed nor parsed here.
TransportableString::TransportableString(const QString& value)
    : Value(value)
{
}

TransportableString::TransportableString(const QDomNode& node)
    : Value(Xml::firstChildText(node))
{
}

QDomElement TransportableString::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("string"));
    element.appendChild(TransportManager::NewXMLText(Value));
    return element;
}
