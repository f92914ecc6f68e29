// The extended list box's contents as an XML document: a "results" root, one "HEADER" per column and
// one "RESULT" per row with an element per column named after the heading.
#include "controls/MegaListbox.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"

#include <QXmlStreamReader>

namespace {

// Whether XML can carry the name as an element name: it must read back as one element of that name.
bool isElementName(const QString& name)
{
    if (name.isEmpty())
        return false;
    QXmlStreamReader reader(QLatin1Char('<') + name + QLatin1String("/>"));
    bool seen = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (seen || reader.qualifiedName() != name || !reader.attributes().isEmpty())
                return false;
            seen = true;
        }
    }
    return seen && !reader.hasError();
}

QDomElement newElement(QDomDocument& document, const QString& name)
{
    if (!isElementName(name))
        throw XmlException(QStringLiteral("The name is not a valid XML element name."), name, QStringLiteral("0"));
    return document.createElement(name);
}

QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

}

QDomDocument MegaListbox::AsXML()
{
    try {
        QDomDocument document;
        exportRows(document);
        return document;
    } catch (XmlException& e) {
        Seams::dialogs().msgBox(
            QStringLiteral("XML Error ") + e.Node() + QLatin1Char('\n') + e.Line() + QLatin1Char('\n') + e.Message());
    } catch (XmlDomException& e) {
        Seams::dialogs().msgBox(QStringLiteral("Query Error ") + e.Message());
    }
    return QDomDocument();
}

void MegaListbox::exportRows(QDomDocument& document)
{
    QDomElement results = newElement(document, QStringLiteral("results"));
    document.appendChild(results);
    QDomNode parent = results;
    // The counts are taken once: a host that changes the list from AddRowToXML does not change the loops.
    const int rows = ListCount();
    const int columns = ColumnCount();
    for (int column = 0; column < columns; ++column) {
        QDomElement header = newElement(document, QStringLiteral("HEADER"));
        parent.appendChild(header);
        header.appendChild(document.createTextNode(withoutSpaces(Heading(column))));
    }
    QVariant extra;
    for (int row = 0; row < rows; ++row) {
        if (AddRowToXML && AddRowToXML(row, parent, document, extra))
            continue;
        QDomElement result = newElement(document, QStringLiteral("RESULT"));
        parent.appendChild(result);
        for (int column = 0; column < columns; ++column) {
            QDomElement cell = newElement(document, withoutSpaces(Heading(column).toUpper()));
            result.appendChild(cell);
            cell.appendChild(document.createTextNode(Cell(row, column)));
        }
    }
}
