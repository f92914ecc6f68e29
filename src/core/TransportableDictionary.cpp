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
    const qsizetype position = pDict.value(key.toCaseFolded());
    return position > 0 ? mEntries.at(position - 1).value : nullptr;
}

void TransportableDictionary::setValue(const QString& key, std::shared_ptr<TransportableItem> value)
{
    // One look-up: a new key's slot is made holding 0, so positions are stored counted from 1.
    qsizetype& position = pDict[key.toCaseFolded()];
    if (position > 0) {
        mEntries[position - 1].value = std::move(value);
        return;
    }
    mEntries.append(Entry { key, std::move(value) });
    position = mEntries.size();
}

bool TransportableDictionary::HasKey(const QString& key) const
{
    return pDict.value(key.toCaseFolded()) > 0;
}
