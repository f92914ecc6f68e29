// A file or folder of the file system.
#include "core/TransportableFolderItem.h"

#include "core/TransportManager.h"
#include "framework/Base64Lines.h"
#include "framework/Xml.h"

#include <QDir>
#include <QStringDecoder>

namespace {

QByteArray savedLocation(const QFileInfo& item)
{
    if (item.filePath().isEmpty())
        return QByteArray();
    // A relative path is completed from the current directory, since resolve accepts only absolute
    // ones.
    return item.absoluteFilePath().toUtf8();
}

QFileInfo resolve(const QByteArray& record)
{
    // Stateless makes a UTF-8 sequence cut off at the end count as an error instead of being held
    // back for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString is what runs the decoder, so hasError means something only after
    // this line.
    const QString path = decoder.decode(record);
    // What counts as absolute depends on the platform: "C:/a.txt" is refused on Linux.
    if (decoder.hasError() || path.isEmpty() || path.contains(QChar::Null) || !QDir::isAbsolutePath(path))
        return QFileInfo();
    return QFileInfo(path);
}

}

TransportableFolderItem::TransportableFolderItem(const QFileInfo& value)
    : Value(value)
{
}

TransportableFolderItem::TransportableFolderItem(const QDomNode& node)
    : Value(valueFromText(Xml::firstChildText(node)))
{
}

QFileInfo TransportableFolderItem::valueFromText(QStringView text)
{
    return resolve(Base64Lines::decode(text));
}

QDomElement TransportableFolderItem::AsXMLElement() const
{
    // The same test as in savedLocation, made first so that no empty "file" element is written.
    if (Value.filePath().isEmpty())
        return QDomElement();
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("file"));
    element.appendChild(TransportManager::NewXMLText(Base64Lines::encode(savedLocation(Value))));
    return element;
}
