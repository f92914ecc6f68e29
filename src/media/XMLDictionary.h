// Reads an XML property list into a dictionary: every standard value element plus "file" and "color",
// merged into what the target already holds. There is no writer.
#pragma once

#include "media/PlistValue.h"

#include <QDomDocument>
#include <QDomNode>
#include <QFileInfo>
#include <QString>
#include <memory>

namespace XMLDictionary {

// Deeper element nesting is refused as a whole: the reader recurses once per level.
constexpr int kMaxDepth = 512;
// Album files are read whole into memory; a larger file is refused rather than exhausting it.
constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

// True when the file was read and accepted. Only a regular file is opened (a FIFO would block).
bool LoadXML(const std::shared_ptr<PlistDictionary>& target, const QFileInfo& file);
bool LoadXML(const std::shared_ptr<PlistDictionary>& target, const QString& text);
// The root "plist" (version up to 1.0) must hold a "dict" as its first element; any other root (version up
// to 1.1) is read as the top dictionary itself. False, with the target unchanged, otherwise and for
// nesting deeper than kMaxDepth.
bool LoadXML(const std::shared_ptr<PlistDictionary>& target, const QDomDocument& document);

// Stores the node's element children, as key and value pairs or list items, into the container.
void ParseXML(const QDomNode& node, const PlistValue& container);

// The node's text: its text children's values and the markup of any other child, in document order.
QString NodeContents(const QDomNode& node);

// In a dictionary under a non-empty key (replacing in place), in a list appended; else dropped.
void StoreValue(const PlistValue& key, const PlistValue& value, const PlistValue& container);

// The value under the key when the container is a dictionary that has it; else nothing.
PlistValue StorageByKey(const PlistValue& container, const PlistValue& key);

}
