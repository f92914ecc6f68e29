// The property-list reader over the DOM that keeps whitespace text.
#include "media/XMLDictionary.h"

#include "core/TransportableFolderItem.h"
#include "framework/Logging.h"
#include "framework/Numbers.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <new>

namespace XMLDictionary {

namespace {

    // Element names match in any letter case, so "Dict" and "dict" are the same.
    bool named(const QDomNode& node, const char* name)
    {
        return node.nodeName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    }

    double versionOf(const QDomElement& root)
    {
        return Numbers::leadingNumber(root.attribute(QStringLiteral("version")));
    }

    // Walks the tree without recursion, so a deep tree is measured before anything recurses into it.
    bool withinDepth(const QDomNode& root)
    {
        QDomNode node = root;
        int depth = 1;
        while (!node.isNull()) {
            // The root counts as depth 1. Only elements are refused, so text inside an element at
            // exactly kMaxDepth still passes.
            if (node.isElement() && depth > kMaxDepth)
                return false;
            if (node.hasChildNodes()) {
                node = node.firstChild();
                ++depth;
                continue;
            }
            // Climbs until a node has a next sibling, taking one off the depth per parent.
            // Stopping at the root keeps the walk out of whatever follows it in the document.
            while (!node.isNull() && node != root && node.nextSibling().isNull()) {
                node = node.parentNode();
                --depth;
            }
            if (node.isNull() || node == root)
                break;
            node = node.nextSibling();
        }
        return true;
    }

    // Turns one element into a value, calling back into ParseXML for dictionaries and arrays. As
    // "null" and an unknown element both return the empty value, stores tells them apart: the
    // first is stored, the second is not.
    PlistValue valueOf(
        const QDomElement& element, const PlistValue& pendingKey, const PlistValue& container, bool& stores)
    {
        stores = true;
        const QString name = element.tagName().toLower();
        if (name == QLatin1String("null"))
            return PlistValue();
        if (name == QLatin1String("integer"))
            return PlistValue::integer(Numbers::toInt32(Numbers::leadingNumber(NodeContents(element))));
        if (name == QLatin1String("real"))
            return PlistValue::real(Numbers::leadingNumber(NodeContents(element)));
        if (name == QLatin1String("date")) {
            // Unreadable dates count as nothing: nothing in the program reads a date.
            const QDateTime date = QDateTime::fromString(NodeContents(element).trimmed(), Qt::ISODate);
            return date.isValid() ? PlistValue::date(date) : PlistValue();
        }
        if (name == QLatin1String("string"))
            return PlistValue::text(NodeContents(element));
        if (name == QLatin1String("dict")) {
            // A dictionary already held under the key is filled further, not replaced: loading y
            // into an entry that holds x leaves both. In a list, or where the key holds another
            // kind, a new one is started.
            std::shared_ptr<PlistDictionary> dictionary = StorageByKey(container, pendingKey).toDictionary();
            if (!dictionary)
                dictionary = std::make_shared<PlistDictionary>();
            // The value shares the dictionary, so what ParseXML stores through it is in the object
            // returned.
            const PlistValue value = PlistValue::dictionary(dictionary);
            ParseXML(element, value);
            return value;
        }
        if (name == QLatin1String("array")) {
            // Unlike a dictionary, an array starts empty each time and replaces what the key held.
            const PlistValue value = PlistValue::list(std::make_shared<PlistList>());
            ParseXML(element, value);
            return value;
        }
        // Qt's decoder skips characters outside the Base64 alphabet by default, so line breaks and
        // indentation in the data do no harm.
        if (name == QLatin1String("data"))
            return PlistValue::bytes(QByteArray::fromBase64(NodeContents(element).toLatin1()));
        if (name == QLatin1String("file")) {
            const QFileInfo file = TransportableFolderItem(element).Value;
            return file.filePath().isEmpty() ? PlistValue() : PlistValue::file(file);
        }
        if (name == QLatin1String("true"))
            return PlistValue::boolean(true);
        if (name == QLatin1String("false"))
            return PlistValue::boolean(false);
        if (name == QLatin1String("color")) {
            // Hexadecimal RRGGBB: "FF8000" gives 255, 128, 0. Text that is no hexadecimal number
            // gives 0, which is black.
            const uint rgb = NodeContents(element).trimmed().toUInt(nullptr, 16);
            return PlistValue::color(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
        }
        stores = false;
        return PlistValue();
    }

    void logOutOfMemory(const QDomElement& element)
    {
        qCWarning(lcMedia).noquote() << QCoreApplication::applicationName()
                + QStringLiteral(" OOM Error passing XML node \"") + element.tagName() + QStringLiteral("\", value=\"")
                + NodeContents(element) + QLatin1Char('"');
    }

}

bool LoadXML(const std::shared_ptr<PlistDictionary>& target, const QFileInfo& file)
{
    if (!target || file.filePath().isEmpty())
        return false;
    // A QFileInfo can cache what it read earlier, so the path is looked up anew.
    const QFileInfo fresh(file.filePath());
    if (!fresh.exists() || !fresh.isFile() || fresh.size() > kMaxFileSize)
        return false;
    QFile input(fresh.filePath());
    // The size is asked again of the open file: it may have changed since it was looked at.
    if (!input.open(QIODevice::ReadOnly) || input.size() > kMaxFileSize)
        return false;
    const QByteArray bytes = input.readAll();
    input.close();
    // The bytes are read as UTF-8, whatever encoding the XML declaration names.
    return LoadXML(target, QString::fromUtf8(bytes));
}

bool LoadXML(const std::shared_ptr<PlistDictionary>& target, const QString& text)
{
    try {
        return LoadXML(target, Xml::load(text));
    } catch (XmlException&) {
        // Parsing fails before anything is stored, so the target is unchanged.
        return false;
    }
}

bool LoadXML(const std::shared_ptr<PlistDictionary>& target, const QDomDocument& document)
{
    if (!target)
        return false;
    const QDomElement root = document.documentElement();
    // The depth is checked before ParseXML, which recurses once per nested dictionary or array and
    // has no limit itself.
    if (root.isNull() || !withinDepth(root))
        return false;
    const PlistValue container = PlistValue::dictionary(target);
    if (named(root, "plist")) {
        // Whitespace and comments may come before the first element, which has to be the
        // dictionary.
        QDomNode child = root.firstChild();
        while (!child.isNull() && !child.isElement())
            child = child.nextSibling();
        if (child.isNull() || !named(child, "dict"))
            return false;
        if (versionOf(root) > 1.0)
            return false;
        ParseXML(child, container);
        return true;
    }
    // Under another root name the root itself serves as the dictionary, with keys and values as
    // its direct children. Version 1.1 is accepted here but refused for a plist root.
    if (versionOf(root) > 1.1)
        return false;
    ParseXML(root, container);
    return true;
}

void ParseXML(const QDomNode& node, const PlistValue& container)
{
    // The empty value means that no key is waiting; a key without text is still of kind Text and
    // so counts as waiting.
    PlistValue pendingKey;
    for (QDomNode next = node.firstChild(); !next.isNull(); next = next.nextSibling()) {
        const QDomElement child = next.toElement();
        if (child.isNull())
            continue;
        try {
            // Only the first of two keys in a row is taken as a key. The second goes to valueOf as
            // an unknown element, which stores nothing, and the waiting key is then dropped.
            if (pendingKey.isEmpty() && named(child, "key")) {
                pendingKey = PlistValue::text(NodeContents(child));
                continue;
            }
            bool stores = false;
            const PlistValue value = valueOf(child, pendingKey, container, stores);
            if (stores)
                StoreValue(pendingKey, value, container);
            // A key serves one element only, even one that was not stored, so it cannot attach to
            // a later value.
            pendingKey = PlistValue();
        } catch (const std::bad_alloc&) {
            logOutOfMemory(child);
        } catch (OutOfMemoryException&) {
            logOutOfMemory(child);
        }
    }
}

QString NodeContents(const QDomNode& node)
{
    QString text;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isCDATASection()) {
            text += child.nodeValue();
        } else {
            // Child elements are kept as markup, and the indent of -1 adds no whitespace: a text
            // "a" followed by an element b holding "c" gives a<b>c</b>.
            QTextStream stream(&text);
            child.save(stream, -1);
        }
    }
    return text;
}

void StoreValue(const PlistValue& key, const PlistValue& value, const PlistValue& container)
{
    if (const std::shared_ptr<PlistDictionary> dictionary = container.toDictionary()) {
        // A key element holding no text is still a key.
        if (key.kind() == PlistValue::Kind::Text)
            dictionary->setValue(key.toText(), value);
        // In a dictionary a value without a key is dropped.
        return;
    }
    // A list takes values in document order and ignores the key; a container of any other kind
    // takes nothing.
    if (const std::shared_ptr<PlistList> list = container.toList())
        list->Append(value);
}

PlistValue StorageByKey(const PlistValue& container, const PlistValue& key)
{
    const std::shared_ptr<PlistDictionary> dictionary = container.toDictionary();
    // The kind is tested because toText would also turn a number into text that might match a key.
    if (!dictionary || key.kind() != PlistValue::Kind::Text || !dictionary->HasKey(key.toText()))
        return PlistValue();
    return dictionary->Value(key.toText());
}

}
