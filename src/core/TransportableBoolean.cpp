// A Boolean value.
#include "core/TransportableBoolean.h"

#include "core/TransportManager.h"
#include "framework/Xml.h"

// Keeps one truth value and turns it to and from the text of a "boolean" element, with
// valueFromText as the single place where text is judged.
TransportableBoolean::TransportableBoolean(bool value)
    : Value(value)
{
}

TransportableBoolean::TransportableBoolean(const QDomNode& node)
    : Value(valueFromText(Xml::firstChildText(node)))
{
}

bool TransportableBoolean::valueFromText(QStringView text)
{
    // No trimming and no other spelling: "true", " 1" and empty text give false.
    return text == u"1";
}

QDomElement TransportableBoolean::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("boolean"));
    element.appendChild(TransportManager::NewXMLText(Value ? QStringLiteral("1") : QStringLiteral("0")));
    return element;
}
