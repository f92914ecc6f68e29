// A file or folder of the file system, as the Open Recent list keeps it. The element "file" holds the item's
// saved-location record in Base64 (lines of 76 characters). Our record is the item's absolute path as UTF-8
// bytes: it stands alone and resolves back to the same item while that item exists.
#pragma once

#include "core/TransportableItem.h"

#include <QDomNode>
#include <QFileInfo>
#include <QStringView>

class TransportableFolderItem : public TransportableItem {
public:
    static constexpr int32_t TypeCode = 8;

    TransportableFolderItem() = default;
    explicit TransportableFolderItem(const QFileInfo& value);
    // Rebuilds the value from a "file" element. A record resolves when it is valid UTF-8 naming an absolute
    // path; the item need not exist (whoever opens it finds out). An empty or invalid record gives nothing.
    explicit TransportableFolderItem(const QDomNode& node);
    // The value an element's text stands for; the element and the document readers share it.
    static QFileInfo valueFromText(QStringView text);

    int32_t transportType() const override { return TypeCode; }
    // Gives a null element when the value is nothing: there is no record to write.
    QDomElement AsXMLElement() const override;

    // Nothing is a QFileInfo without a path.
    QFileInfo Value;
};
