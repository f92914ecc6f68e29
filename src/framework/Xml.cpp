// XML loading, filtering and serialisation on top of Qt's DOM and stream reader.
#include "framework/Xml.h"

#include "framework/RuntimeException.h"

#include <QDomImplementation>
#include <QXmlStreamReader>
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
