// A table from text keys to values.
#include "core/TransportableDictionary.h"

#include "core/TransportManager.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"

namespace {

// The key as toCaseFolded gives it. Keys are nearly always ASCII, where folding only lowers A to Z: done here
// without Qt's table look-up for every character, which was a tenth of reading a large settings file.
QString folded(const QString& key)
{
    // The units are read as plain UTF-16 numbers, so the tests below are simple comparisons.
    const char16_t* s = reinterpret_cast<const char16_t*>(key.constData());
    const qsizetype n = key.size();
    qsizetype firstUpper = -1;
    for (qsizetype i = 0; i < n; ++i) {
        // One unit outside ASCII sends the whole key to Qt, even when capitals were already seen.
        if (s[i] >= 0x80)
            return key.toCaseFolded();
        if (firstUpper < 0 && s[i] >= u'A' && s[i] <= u'Z')
            firstUpper = i;
    }
    // Nothing to lower: the copy returned shares the key's data, so no new text is allocated.
    if (firstUpper < 0)
        return key;
    // Built from pointer and length, this is a separate copy; writing to it leaves the caller's
    // key alone.
    QString lower(key.constData(), n);
    char16_t* out = reinterpret_cast<char16_t*>(lower.data());
    // Units before the first capital are already right: for "lastOpen" the work starts at index 4.
    for (qsizetype i = firstUpper; i < n; ++i) {
        if (out[i] >= u'A' && out[i] <= u'Z')
            out[i] = static_cast<char16_t>(out[i] + (u'a' - u'A'));
    }
    return lower;
}

}

TransportableDictionary::TransportableDictionary(const QDomNode& node)
{
    for (QDomElement entry = node.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        // Declared inside the loop so that an entry lacking a part cannot pick up the one before
        // it.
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
        // Keys differing only in case merge here: "Title" followed by "title" leaves one entry,
        // spelled "Title", with the second value.
        setValue(Xml::firstChildText(keyNode), TransportManager::DecodeTransportableItem(valueNode));
    }
}

QDomElement TransportableDictionary::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("dictionary"));
    for (const Entry& entry : mEntries) {
        if (!entry.value)
            continue;
        // Asked for before the item is built, so a value without an element leaves no half-filled
        // "item" behind. A dictionary held as a value writes itself through this same call.
        const QDomElement valueElement = entry.value->AsXMLElement();
        if (valueElement.isNull())
            continue;
        QDomElement item = TransportManager::NewXMLElement(QStringLiteral("item"));
        QDomElement key = TransportManager::NewXMLElement(QStringLiteral("key"));
        // The key goes out as first stored, not in its folded form.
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
    // QHash::value gives 0 for an absent key and does not insert it, so 0 means "not here" and
    // position 1 is index 0.
    const qsizetype position = pDict.value(folded(key));
    return position > 0 ? mEntries.at(position - 1).value : nullptr;
}

void TransportableDictionary::setValue(const QString& key, std::shared_ptr<TransportableItem> value)
{
    // One look-up: a new key's slot is made holding 0, so positions are stored counted from 1.
    qsizetype& position = pDict[folded(key)];
    // The reference stays good because nothing below inserts into pDict, which could move its
    // slots.
    if (position > 0) {
        mEntries[position - 1].value = std::move(value);
        return;
    }
    mEntries.append(Entry { key, std::move(value) });
    // Taken after the append, the size is the new entry's position from 1: the first key gets 1.
    // Entries are never removed or reordered, which would make the stored positions wrong.
    position = mEntries.size();
}

// True also for a key stored with nothing, where Value gives a null pointer just as for an absent
// key.
bool TransportableDictionary::HasKey(const QString& key) const
{
    return pDict.value(folded(key)) > 0;
}
