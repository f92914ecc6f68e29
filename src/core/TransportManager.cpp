// The shared node factory, the Transportable document writer and the decoder from element name to class.
#include "core/TransportManager.h"

#include "core/TransportableArray.h"
#include "core/TransportableBinary.h"
#include "core/TransportableBoolean.h"
#include "core/TransportableColor.h"
#include "core/TransportableDictionary.h"
#include "core/TransportableDouble.h"
#include "core/TransportableFolderItem.h"
#include "core/TransportableInteger.h"
#include "core/TransportableString.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"

namespace TransportManager {

namespace {

    // Made on first use and never given children: its nodes live unattached until a writer imports copies.
    QDomDocument& scratchDocument()
    {
        static QDomDocument myXMLDoc = Xml::newDocument();
        return myXMLDoc;
    }

    template <typename T> std::shared_ptr<TransportableItem> make(const QDomNode& node)
    {
        return std::make_shared<T>(node);
    }

    struct DecodeEntry {
        QStringView name;
        std::shared_ptr<TransportableItem> (*create)(const QDomNode&);
    };

    // In the order the names are tried.
    constexpr DecodeEntry kDecodeTable[] = {
        { u"string", &make<TransportableString> },
        { u"binary", &make<TransportableBinary> },
        { u"integer", &make<TransportableInteger> },
        { u"double", &make<TransportableDouble> },
        { u"boolean", &make<TransportableBoolean> },
        { u"color", &make<TransportableColor> },
        { u"array", &make<TransportableArray> },
        { u"dictionary", &make<TransportableDictionary> },
        { u"file", &make<TransportableFolderItem> },
    };

}

QDomElement NewXMLElement(const QString& name)
{
    QDomElement element = scratchDocument().createElement(name);
    if (element.isNull())
        throw XmlDomException(QStringLiteral("\"%1\" is not a valid XML element name.").arg(name));
    return element;
}

QDomText NewXMLText(const QString& text)
{
    return Xml::newText(scratchDocument(), text);
}

QString Save(const TransportableItem& item)
{
    QDomDocument document = Xml::newDocument();
    QDomElement root = document.createElement(QStringLiteral("TransportableItem"));
    const QDomElement element = item.AsXMLElement();
    if (!element.isNull())
        root.appendChild(document.importNode(element, true));
    document.appendChild(root);
    return Xml::toText(document);
}

std::shared_ptr<TransportableItem> DecodeTransportableItem(const QDomNode& node)
{
    QDomNode current = node;
    if (current.isDocument())
        current = current.toDocument().documentElement();
    if (Xml::hasName(current, u"TransportableItem"))
        current = current.firstChildElement();
    if (!current.isElement())
        return nullptr;
    const QString name = current.nodeName();
    for (const DecodeEntry& entry : kDecodeTable) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.create(current);
    }
    return nullptr;
}

}
