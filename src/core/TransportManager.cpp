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
        int32_t typeCode;
    };

    // In the order the names are tried.
    constexpr DecodeEntry kDecodeTable[] = {
        { u"string", &make<TransportableString>, TransportableString::TypeCode },
        { u"binary", &make<TransportableBinary>, TransportableBinary::TypeCode },
        { u"integer", &make<TransportableInteger>, TransportableInteger::TypeCode },
        { u"double", &make<TransportableDouble>, TransportableDouble::TypeCode },
        { u"boolean", &make<TransportableBoolean>, TransportableBoolean::TypeCode },
        { u"color", &make<TransportableColor>, TransportableColor::TypeCode },
        { u"array", &make<TransportableArray>, TransportableArray::TypeCode },
        { u"dictionary", &make<TransportableDictionary>, TransportableDictionary::TypeCode },
        { u"file", &make<TransportableFolderItem>, TransportableFolderItem::TypeCode },
    };

    const DecodeEntry* decodeEntry(QStringView name)
    {
        // The names differ in more than letter case, so the first match is the only one.
        for (const DecodeEntry& entry : kDecodeTable) {
            if (Xml::sameName(name, entry.name))
                return &entry;
        }
        return nullptr;
    }

    // Reads the values of a Transportable document from the stream, each element as the element readers
    // (DecodeTransportableItem and the node constructors) read it from load's tree, with their text rules.
    class DocumentReader {
    public:
        explicit DocumentReader(const QString& text)
            : mStream(text)
        {
        }

        std::shared_ptr<TransportableItem> document()
        {
            std::shared_ptr<TransportableItem> item;
            if (mStream.nextChild())
                item = value();
            // Nothing can follow the root, but the rest of the text is read for its faults.
            while (mStream.nextChild())
                mStream.skipElement();
            return item;
        }

    private:
        // The element just started, read through its end: DecodeTransportableItem's value for it.
        std::shared_ptr<TransportableItem> value()
        {
            if (!Xml::sameName(mStream.name(), u"TransportableItem"))
                return bareValue();
            if (!mStream.nextChild())
                return nullptr;
            // Only the wrapper's first element counts, and it is not unwrapped again.
            std::shared_ptr<TransportableItem> item = bareValue();
            while (mStream.nextChild())
                mStream.skipElement();
            return item;
        }

        std::shared_ptr<TransportableItem> bareValue()
        {
            const DecodeEntry* entry = decodeEntry(mStream.name());
            switch (entry ? entry->typeCode : 0) {
            case TransportableString::TypeCode:
                return std::make_shared<TransportableString>(text());
            case TransportableBinary::TypeCode:
                return scalar<TransportableBinary>();
            case TransportableInteger::TypeCode:
                return scalar<TransportableInteger>();
            case TransportableDouble::TypeCode:
                return scalar<TransportableDouble>();
            case TransportableBoolean::TypeCode:
                return scalar<TransportableBoolean>();
            case TransportableColor::TypeCode:
                return scalar<TransportableColor>();
            case TransportableFolderItem::TypeCode:
                return scalar<TransportableFolderItem>();
            case TransportableArray::TypeCode: {
                auto list = std::make_shared<TransportableArray>();
                while (mStream.nextChild())
                    list->Append(value());
                return list;
            }
            case TransportableDictionary::TypeCode: {
                auto table = std::make_shared<TransportableDictionary>();
                while (mStream.nextChild())
                    readEntry(*table);
                return table;
            }
            default:
                mStream.skipElement();
                return nullptr;
            }
        }

        // One entry of a dictionary: the last "key" part gives the key, the last other part the value.
        void readEntry(TransportableDictionary& table)
        {
            bool hasKey = false;
            QString key;
            std::shared_ptr<TransportableItem> item;
            while (mStream.nextChild()) {
                if (Xml::sameName(mStream.name(), u"key")) {
                    key = text();
                    hasKey = true;
                } else {
                    item = value();
                }
            }
            if (hasKey)
                table.setValue(key, std::move(item));
        }

        // A kind read from its element's text, by the rule its node constructor follows.
        template <typename Kind> std::shared_ptr<TransportableItem> scalar()
        {
            return std::make_shared<Kind>(Kind::valueFromText(mStream.elementText()));
        }

        // The element's text as a string of its own; null when there is none, as Xml::firstChildText gives it.
        QString text()
        {
            const QString& text = mStream.elementText();
            return text.isEmpty() ? QString() : QString(text.constData(), text.size());
        }

        Xml::StreamReader mStream;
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
    const DecodeEntry* entry = decodeEntry(current.nodeName());
    return entry ? entry->create(current) : nullptr;
}

std::shared_ptr<TransportableItem> decodeDocument(const QString& text)
{
    return DocumentReader(text).document();
}

}
