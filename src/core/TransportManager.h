// The node factory of every XML writer, and the Transportable document: saving an item as a whole document
// and decoding a parsed node back into a value.
#pragma once

#include "core/TransportableItem.h"

#include <QDomElement>
#include <QDomText>
#include <QString>
#include <memory>

namespace TransportManager {

// A new element with that tag, made from the shared scratch document and attached to nothing. The scratch
// document is created on the first call and never gets children; writers import deep copies of its nodes.
// Throws XmlDomException when XML cannot carry the name (empty, starting with a digit, holding a blank...).
QDomElement NewXMLElement(const QString& name);

// A new text node from the scratch document holding the text, less the characters XML 1.0 cannot carry.
QDomText NewXMLText(const QString& text);

// The text of the whole Transportable document for the item: the root element TransportableItem holding
// the item's element.
QString Save(const TransportableItem& item);

// The value a node stands for: a whole document, its TransportableItem root or a value element, names in any
// letter case. Nothing (null) for a null node, a name that is no value kind, or a wrapper without an element.
std::shared_ptr<TransportableItem> DecodeTransportableItem(const QDomNode& node);

// The value of a whole Transportable document, read from its text straight into the values without building
// a tree: the value DecodeTransportableItem gives for the document Xml::load makes of the text, and the
// XmlException load throws where it throws one (a fault anywhere in the text fails the whole decode).
std::shared_ptr<TransportableItem> decodeDocument(const QString& text);

}
