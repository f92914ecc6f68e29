// The extended list box's contents as an XML document: a "results" root, one "HEADER" per column and
// one "RESULT" per row with an element per column named after the heading.
#include "controls/listbox/MegaListbox.h"
#include "core/LocalizedStrings.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "framework/Xml.h"

namespace {

// The document model gives a null element for a name XML cannot carry (empty, a digit first, an ampersand...).
QDomElement newElement(QDomDocument& document, const QString& name)
{
    QDomElement element = document.createElement(name);
    if (element.isNull())
        throw XmlException(QStringLiteral("The name is not a valid XML element name."), name, QStringLiteral("0"));
    return element;
}

QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

}

QDomDocument MegaListbox::AsXML()
{
    try {
        QDomDocument document = Xml::newDocument();
        exportRows(document);
        return document;
    } catch (XmlException& e) {
        Seams::dialogs().errorBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "MegaListbox.kXmlError"),
                                      QStringLiteral("XML Error "))
            + e.Node() + QLatin1Char('\n') + e.Line() + QLatin1Char('\n') + e.Message());
    } catch (XmlDomException& e) {
        Seams::dialogs().errorBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "MegaListbox.kQueryError"),
                                      QStringLiteral("Query Error "))
            + e.Message());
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
        header.appendChild(Xml::newText(document, withoutSpaces(Heading(column))));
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
            cell.appendChild(Xml::newText(document, Cell(row, column)));
        }
    }
}
