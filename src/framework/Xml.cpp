// XML loading, filtering and serialisation on top of Qt's DOM and stream reader.
#include "framework/Xml.h"

#include "framework/RuntimeException.h"

#include <QDomImplementation>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace Xml {

namespace {

    void ensurePolicy()
    {
        static const bool done = [] {
            QDomImplementation::setInvalidDataPolicy(QDomImplementation::ReturnNullNode);
            return true;
        }();
        (void)done;
    }

    bool isXmlChar(char16_t c)
    {
        if (c < 0x20)
            return c == 0x9 || c == 0xA || c == 0xD;
        return c != 0xFFFE && c != 0xFFFF;
    }

    // Builds the DOM from the stream reader's tokens; text is gathered until the next element boundary.
    class Builder {
    public:
        explicit Builder(QDomDocument& document)
            : mDocument(document)
            , mCurrent(document)
        {
        }

        void startElement(const QXmlStreamReader& reader)
        {
            flushText();
            if (++mDepth > kMaxDepth)
                fail(reader, QStringLiteral("Elements are nested too deeply."));
            QDomElement element = newElement(reader);
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            mCurrent.appendChild(element);
            mCurrent = element;
        }

        void endElement()
        {
            flushText();
            --mDepth;
            mCurrent = mCurrent.parentNode();
        }

        void characters(QStringView text)
        {
            // Text outside the root element is only whitespace; it belongs to no element.
            if (mDepth == 0)
                return;
            if (mText.isEmpty())
                mText = text.toString();
            else
                mText += text;
        }

        [[noreturn]] void fail(const QXmlStreamReader& reader, const QString& message) const
        {
            const QString node = mCurrent.isElement() ? mCurrent.nodeName() : QStringLiteral("#document");
            throw XmlException(message, node, QString::number(reader.lineNumber()));
        }

    private:
        void flushText()
        {
            if (mText.isEmpty())
                return;
            // The parser has checked the characters already; setData skips the DOM's second check.
            QDomText node = mDocument.createTextNode(QString());
            node.setData(mText);
            mCurrent.appendChild(node);
            mText.clear();
        }

        // Documents repeat a few element names many times: each name is checked and made once, as a prototype
        // that later elements of that name are cloned from.
        QDomElement newElement(const QXmlStreamReader& reader)
        {
            const QStringView name = reader.qualifiedName();
            // Elements mostly come in the same order, so the search starts after the last one found.
            const size_t count = mPrototypes.size();
            for (size_t k = 0; k < count; ++k) {
                const size_t at = (mLastPrototype + 1 + k) % count;
                if (mPrototypes[at].tagName() == name) {
                    mLastPrototype = at;
                    return mPrototypes[at].cloneNode(false).toElement();
                }
            }
            QDomElement element = mDocument.createElement(name.toString());
            if (element.isNull())
                fail(reader, QStringLiteral("Invalid element name."));
            if (mPrototypes.size() < 32)
                mPrototypes.push_back(element.cloneNode(false).toElement());
            return element;
        }

        QDomDocument& mDocument;
        QDomNode mCurrent;
        QString mText;
        int mDepth = 0;
        std::vector<QDomElement> mPrototypes;
        size_t mLastPrototype = 0;
    };

    // Element names as load takes them (names the DOM can make), each checked once: documents repeat a few
    // names many times. Gives the name as kept here, so that elements of one name can share its text, or null
    // for a name XML cannot carry.
    class NameCheck {
    public:
        const QString* accept(QStringView name)
        {
            // Names mostly come in the same order, so the search starts after the last one found.
            const size_t count = mNames.size();
            for (size_t k = 0; k < count; ++k) {
                const size_t at = (mLast + 1 + k) % count;
                if (mNames[at] == name) {
                    mLast = at;
                    return &mNames[at];
                }
            }
            if (mDocument.isNull())
                mDocument = newDocument();
            if (mDocument.createElement(name.toString()).isNull())
                return nullptr;
            // A document of ever new names still gives each element its own text.
            if (mNames.size() == 64)
                mNames.erase(mNames.begin());
            mNames.push_back(name.toString());
            mLast = mNames.size() - 1;
            return &mNames.back();
        }

    private:
        QDomDocument mDocument;
        std::vector<QString> mNames;
        size_t mLast = 0;
    };

    // The readers that do not build the tree report a fault as load reports it: load is run for its exception.
    [[noreturn]] void throwAsLoad(const QString& text)
    {
        load(text);
        throw XmlException(
            QStringLiteral("The text could not be read."), QStringLiteral("#document"), QStringLiteral("1"));
    }

}

QDomDocument newDocument()
{
    ensurePolicy();
    // Built from a null document type, so the document exists at once (a default one is made only on first use).
    return QDomDocument(QDomDocumentType());
}

QDomDocument load(const QString& text)
{
    if (text.isEmpty())
        throw XmlException(QStringLiteral("The text is empty."), QStringLiteral("#document"), QStringLiteral("1"));
    QDomDocument document = newDocument();
    Builder builder(document);
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            builder.startElement(reader);
            break;
        case QXmlStreamReader::EndElement:
            builder.endElement();
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            builder.characters(reader.text());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        builder.fail(reader, reader.errorString());
    return document;
}

bool LightElement::hasName(QStringView other) const
{
    return sameName(name, other);
}

LightElement LightElement::fromTree(const QDomNode& node)
{
    LightElement element;
    if (node.isNull())
        return element;
    element.name = node.nodeName();
    element.text = firstChildText(node);
    element.childNodes = node.hasChildNodes();
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        element.children.push_back(fromTree(child));
    return element;
}

struct ChildTrees::Private {
    QString text;
    QXmlStreamReader reader;
    // Each name is checked once, and its elements share its text.
    NameCheck names;
    int depth = 0;
    bool found = false;
    bool atEnd = true;
    bool failed = false;

    // The checks load makes of an element: its depth and a name the DOM takes. Gives the name, or null.
    const QString* startIsSound()
    {
        if (++depth > kMaxDepth)
            return nullptr;
        return names.accept(reader.qualifiedName());
    }

    // One child of the map with everything inside it, its start just read; false at a fault.
    bool readChild(LightElement& top)
    {
        const QString* name = startIsSound();
        if (!name)
            return false;
        top.name = *name;
        // The open elements, innermost last; only the innermost gains children, so the others stay put.
        std::vector<LightElement*> open { &top };
        while (!open.empty() && !reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                name = startIsSound();
                if (!name)
                    return false;
                LightElement* parent = open.back();
                parent->childNodes = true;
                parent->children.emplace_back();
                parent->children.back().name = *name;
                open.push_back(&parent->children.back());
                break;
            }
            case QXmlStreamReader::EndElement:
                --depth;
                open.pop_back();
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference: {
                const QStringView piece = reader.text();
                if (piece.isEmpty())
                    break;
                LightElement* current = open.back();
                current->childNodes = true;
                // Text after a child element starts a text node of its own, which firstChildText never gives.
                if (current->children.empty())
                    current->text += piece;
                break;
            }
            default:
                break;
            }
        }
        return open.empty() && !reader.hasError();
    }

    // The rest of the document after the children, checked as load checks it.
    void finish()
    {
        while (!failed && !reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement)
                failed = startIsSound() == nullptr;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
        }
        failed = failed || reader.hasError();
    }
};

ChildTrees::ChildTrees(const QString& text)
    : d(std::make_unique<Private>())
{
    d->text = text;
    d->reader.addData(text);
    d->reader.setNamespaceProcessing(false);
    bool sound = !text.isEmpty();
    while (sound && !d->reader.atEnd()) {
        const QXmlStreamReader::TokenType token = d->reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            sound = d->startIsSound() != nullptr;
            if (!sound)
                break;
            if (d->depth == 2) {
                d->found = true;
                d->atEnd = false;
                return;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --d->depth;
        }
    }
    // No child element: the whole text has been read.
    d->failed = !sound || d->reader.hasError();
    throwIfFailed();
}

ChildTrees::~ChildTrees() = default;

bool ChildTrees::found() const
{
    return d->found;
}

LightElement ChildTrees::next()
{
    if (d->atEnd)
        return LightElement();
    QXmlStreamReader& reader = d->reader;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            LightElement child;
            // A child cut short by a fault is not handed out.
            if (!d->readChild(child)) {
                d->failed = true;
                d->atEnd = true;
                return LightElement();
            }
            return child;
        }
        case QXmlStreamReader::EndElement:
            --d->depth;
            d->atEnd = true;
            d->finish();
            return LightElement();
        default:
            break;
        }
    }
    // The text ended inside the element.
    d->atEnd = true;
    d->finish();
    d->failed = true;
    return LightElement();
}

void ChildTrees::throwIfFailed() const
{
    if (d->failed)
        throwAsLoad(d->text);
}

struct StreamReader::Private {
    explicit Private(const QString& source)
        : text(source)
        , reader(source)
    {
        reader.setNamespaceProcessing(false);
    }

    // The next token, each start of an element checked as load checks it.
    QXmlStreamReader::TokenType advance()
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth || !names.accept(reader.qualifiedName()))
                throwAsLoad(text);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Invalid:
            throwAsLoad(text);
        default:
            break;
        }
        return token;
    }

    // Reads through the ends of the given number of open elements.
    void close(int open)
    {
        while (open > 0 && !reader.atEnd()) {
            const QXmlStreamReader::TokenType token = advance();
            if (token == QXmlStreamReader::StartElement)
                ++open;
            else if (token == QXmlStreamReader::EndElement)
                --open;
        }
        if (open > 0)
            throwAsLoad(text);
    }

    QString text;
    QXmlStreamReader reader;
    NameCheck names;
    // Reused from element to element, so that text read only to be converted costs no allocation.
    QString elementText;
    int depth = 0;
};

StreamReader::StreamReader(const QString& text)
{
    if (text.isEmpty())
        throwAsLoad(text);
    d = std::make_unique<Private>(text);
}

StreamReader::~StreamReader() = default;

bool StreamReader::nextChild()
{
    while (!d->reader.atEnd()) {
        switch (d->advance()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        default:
            break;
        }
    }
    return false;
}

QStringView StreamReader::name() const
{
    return d->reader.qualifiedName();
}

void StreamReader::skipElement()
{
    d->close(1);
}

const QString& StreamReader::elementText()
{
    QString& text = d->elementText;
    // Keeps the capacity, unlike clear().
    text.resize(0);
    while (!d->reader.atEnd()) {
        switch (d->advance()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text.append(d->reader.text());
            break;
        case QXmlStreamReader::StartElement:
            // Text read so far is the first child (or there is none); the rest of both elements is passed over.
            d->close(2);
            return text;
        case QXmlStreamReader::EndElement:
            return text;
        default:
            break;
        }
    }
    d->close(1);
    return text;
}

QString toText(const QDomDocument& document)
{
    QString body = document.toString(-1);
    if (document.firstChild().isProcessingInstruction())
        return body;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + body;
}

QString withoutInvalidChars(const QString& text)
{
    const qsizetype n = text.size();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    auto valid = [&](qsizetype i, qsizetype& width) {
        const char16_t c = s[i];
        width = 1;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
                width = 2;
                return true;
            }
            return false;
        }
        if (QChar::isLowSurrogate(c))
            return false;
        return isXmlChar(c);
    };
    qsizetype i = 0;
    qsizetype width = 1;
    while (i < n && valid(i, width))
        i += width;
    if (i == n)
        return text;
    QString clean;
    clean.reserve(n);
    clean.append(QStringView(s, i));
    while (i < n) {
        if (valid(i, width))
            clean.append(QStringView(s + i, width));
        i += width;
    }
    return clean;
}

QDomText newText(QDomDocument& document, const QString& text)
{
    // Filtered here, so the DOM's own character check (which would refuse the whole text) is not needed.
    QDomText node = document.createTextNode(QString());
    node.setData(withoutInvalidChars(text));
    return node;
}

QString firstChildText(const QDomNode& node)
{
    const QDomNode child = node.firstChild();
    if (child.isCharacterData() && !child.isComment())
        return child.toCharacterData().data();
    return QString();
}

bool hasName(const QDomNode& node, QStringView name)
{
    return sameName(node.nodeName(), name);
}

bool sameName(QStringView a, QStringView b)
{
    // Names mostly come in the case they are looked for in: the exact comparison is the cheaper test.
    return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

}
