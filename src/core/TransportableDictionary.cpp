// A table from text keys to values.
#include "core/TransportableDictionary.h"

#include "core/TransportManager.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"

TransportableDictionary::TransportableDictionary(const QDomNode& node)
{
    for (QDomElement entry = node.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        QDomElement keyNode;
        QDomElement valueNode;
        for (QDomElement part = entry.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
            if (Xml::hasName(part, u"key"))
                keyNode = part;
            else
                valueNode = part;
        }
        if (keyNode.isNull())
            continue;
        setValue(Xml::firstChildText(keyNode), TransportManager::DecodeTransportableItem(valueNode));
    }
}

QDomElement TransportableDictionary::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("dictionary"));
    for (const Entry& entry : mEntries) {
        if (!entry.value)
            continue;
        const QDomElement valueElement = entry.value->AsXMLElement();
        if (valueElement.isNull())
            continue;
        QDomElement item = TransportManager::NewXMLElement(QStringLiteral("item"));
        QDomElement key = TransportManager::NewXMLElement(QStringLiteral("key"));
        key.appendChild(TransportManager::NewXMLText(entry.key));
        item.appendChild(key);
        item.appendChild(valueElement);
        element.appendChild(item);
    }
    return element;
}

int32_t TransportableDictionary::Count() const
{
    return static_cast<int32_t>(mEntries.size());
}

QString TransportableDictionary::Key(int32_t index) const
{
    if (index < 0 || index >= mEntries.size())
        throw OutOfBoundsException(QStringLiteral("Dictionary index %1 is out of bounds.").arg(index));
    return mEntries.at(index).key;
}

std::shared_ptr<TransportableItem> TransportableDictionary::Value(const QString& key) const
{
    const auto found = pDict.constFind(key.toCaseFolded());
    return found == pDict.cend() ? nullptr : mEntries.at(found.value()).value;
}

void TransportableDictionary::setValue(const QString& key, std::shared_ptr<TransportableItem> value)
{
    const QString folded = key.toCaseFolded();
    const auto found = pDict.constFind(folded);
    if (found != pDict.cend()) {
        mEntries[found.value()].value = std::move(value);
        return;
    }
    pDict.insert(folded, mEntries.size());
    mEntries.append(Entry { key, std::move(value) });
}

bool TransportableDictionary::HasKey(const QString& key) const
{
    return pDict.contains(key.toCaseFolded());
}
