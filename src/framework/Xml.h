// The XML document facilities every reader and writer uses: documents made under one invalid-data policy,
// a loader that keeps whitespace-only text, the filter for characters XML 1.0 cannot carry, and serialisation.
#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

namespace Xml {

// Elements nested deeper than this are refused when loading: deeper trees would exhaust the stack in the
// recursive readers, writers and even in the DOM's own destructor.
constexpr int kMaxDepth = 1000;

// A new, empty document. Every document is made here so that the DOM's invalid-data policy is in force:
// createElement with a name XML cannot carry gives a null element instead of a silently altered name.
QDomDocument newDocument();

// Parses the text into a new document. Unlike QDomDocument::setContent, every text node is kept, a
// whitespace-only one too, and CDATA sections read as text; adjacent pieces of text become one text node.
// Comments, processing instructions and the document type are not kept.
// Throws XmlException (message, the innermost open element's name or "#document", the line number) for text
// that is not well-formed XML, an empty text included, and for elements nested deeper than kMaxDepth.
QDomDocument load(const QString& text);

// An element as its readers see it, without the DOM's cost per node: its name, the text ahead of its first
// child element (what firstChildText gives for the same element of a tree made by load), its child elements
// in order, and whether it had any child node at all. Attributes are not kept.
struct LightElement {
    QString name;
    QString text;
    std::vector<LightElement> children;
    bool childNodes = false;

    bool isNull() const { return name.isEmpty(); }
    // Whether the name equals the name without regard to letter case.
    bool hasName(QStringView other) const;
    // The same view of an element of a tree (null for a null node).
    static LightElement fromTree(const QDomNode& node);
};

// The child elements of the root element's first child element, one at a time, each read under the rules
// of load into a light element of its own that is freed when the caller lets it go: a large document never
// stands whole in memory. Faults are reported as load reports them (XmlException): those ahead of the first
// child by the constructor, later ones by throwIfFailed once next() has given a null element; a child cut
// short by a fault is never handed out.
class ChildTrees {
public:
    explicit ChildTrees(const QString& text);
    ~ChildTrees();
    ChildTrees(const ChildTrees&) = delete;
    ChildTrees& operator=(const ChildTrees&) = delete;

    // Whether the root has a child element at all.
    bool found() const;
    // The next child element with everything inside it, or a null element after the last and at a fault.
    // After the last child the rest of the document is checked.
    LightElement next();
    void throwIfFailed() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// One pass over a whole text that reads the elements as load would build them, without building them: every
// element name and the nesting are checked as load checks them, and a fault anywhere is thrown as the
// XmlException load throws for that text. Readers call nextChild after the start of an element (or before the
// root) and handle each child whole: elementText, skipElement, or nextChild for the child's own children.
class StreamReader {
public:
    // Throws as load does for an empty text.
    explicit StreamReader(const QString& text);
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;

    // Reads on to the start of the current element's next child element (true) or through the current
    // element's end (false); before the root, to the root's start, and after it, to the end of the text.
    // Text, comments and processing instructions in between are passed over.
    bool nextChild();
    // The name of the element that nextChild started last, as the reader holds it until the next read.
    QStringView name() const;
    // Reads the rest of the element that nextChild started last, through its end.
    void skipElement();
    // Reads the rest of the element that nextChild started last, through its end, and gives the text of its
    // first child as firstChildText gives it from load's tree: empty when that child is no text. The text is
    // held by the reader and overwritten by the next call.
    const QString& elementText();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The text of the whole document: an XML 1.0 declaration naming UTF-8, then the nodes with no indentation
// and no line ends added, so whitespace in text nodes stands as it is.
QString toText(const QDomDocument& document);

// The text without the characters XML 1.0 cannot carry (U+0000 to U+0008, U+000B, U+000C, U+000E to U+001F,
// U+FFFE, U+FFFF and lone surrogates). Used for every text node and attribute value we write, so that every
// file we write parses again.
QString withoutInvalidChars(const QString& text);

// A text node holding the text, less the characters XML cannot carry.
QDomText newText(QDomDocument& document, const QString& text);

// The text of the node's first child when that is text (or CDATA), else the empty text.
QString firstChildText(const QDomNode& node);

// Whether the node's name equals the name without regard to letter case.
bool hasName(const QDomNode& node, QStringView name);
// Whether two names are equal without regard to letter case.
bool sameName(QStringView a, QStringView b);

}
