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

        // Builds detached trees of elements that stand at the given depth of their document.
        Builder(QDomDocument& document, int depth)
            : mDocument(document)
            , mDepth(depth)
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
            if (mCurrent.isNull())
                mTop = element;
            else
                mCurrent.appendChild(element);
            mCurrent = element;
        }

        // The detached tree built last, given up by the builder.
        QDomElement takeTop()
        {
            mCurrent.clear();
            QDomElement top = mTop;
            mTop.clear();
            return top;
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
            for (const QDomElement& prototype : mPrototypes) {
                if (prototype.tagName() == name)
                    return prototype.cloneNode(false).toElement();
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
        QDomElement mTop;
        QString mText;
        int mDepth = 0;
        std::vector<QDomElement> mPrototypes;
    };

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

struct ChildTrees::Private {
    QDomDocument scratch = newDocument();
    QXmlStreamReader reader;
    Builder builder { scratch, 2 };
    bool found = false;
    bool atEnd = true;
};

ChildTrees::ChildTrees(const QString& text)
    : d(std::make_unique<Private>())
{
    checkAsLoadWould(text);
    d->reader.addData(text);
    d->reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!d->reader.atEnd()) {
        const QXmlStreamReader::TokenType token = d->reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth == 2) {
            d->found = true;
            d->atEnd = false;
            return;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

ChildTrees::~ChildTrees() = default;

bool ChildTrees::found() const
{
    return d->found;
}

QDomElement ChildTrees::next()
{
    QXmlStreamReader& reader = d->reader;
    while (!d->atEnd && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            d->builder.startElement(reader);
            for (int open = 1; open > 0 && !reader.atEnd();) {
                switch (reader.readNext()) {
                case QXmlStreamReader::StartElement:
                    d->builder.startElement(reader);
                    ++open;
                    break;
                case QXmlStreamReader::EndElement:
                    d->builder.endElement();
                    --open;
                    break;
                case QXmlStreamReader::Characters:
                case QXmlStreamReader::EntityReference:
                    d->builder.characters(reader.text());
                    break;
                default:
                    break;
                }
            }
            return d->builder.takeTop();
        }
        case QXmlStreamReader::EndElement:
            d->atEnd = true;
            break;
        default:
            break;
        }
    }
    d->atEnd = true;
    return QDomElement();
}

// One bare pass with the checks load makes besides the parser's own: nesting depth and element names the
// DOM accepts. Anything wrong, and load itself is run for its exception, so errors read as they always did.
void ChildTrees::checkAsLoadWould(const QString& text)
{
    bool good = !text.isEmpty();
    if (good) {
        QXmlStreamReader reader(text);
        reader.setNamespaceProcessing(false);
        // Documents repeat a few names many times; each is checked once.
        std::vector<QString> checkedNames;
        int depth = 0;
        while (good && !reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::StartElement) {
                good = ++depth <= kMaxDepth;
                const QStringView name = reader.qualifiedName();
                if (good && std::find(checkedNames.begin(), checkedNames.end(), name) == checkedNames.end()) {
                    good = !d->scratch.createElement(name.toString()).isNull();
                    if (checkedNames.size() < 64)
                        checkedNames.push_back(name.toString());
                }
            }
        }
        good = good && !reader.hasError();
    }
    if (!good) {
        load(text);
        // Only a text load accepts reaches here; it is refused all the same.
        throw XmlException(QStringLiteral("The text could not be read."), QStringLiteral("#document"), QStringLiteral("1"));
    }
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
    return QStringView(node.nodeName()).compare(name, Qt::CaseInsensitive) == 0;
}

}
