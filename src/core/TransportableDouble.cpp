// A 64-bit floating-point value.
#include "core/TransportableDouble.h"

#include "core/TransportManager.h"
#include "framework/Numbers.h"
#include "framework/Xml.h"

#include <QLocale>
#include <limits>

// The writer gives "inf", "-inf" and "nan" for the values that have no decimal form; read them back as such.
double TransportableDouble::valueFromText(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"inf", Qt::CaseInsensitive) == 0 || t.compare(u"+inf", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::infinity();
    if (t.compare(u"-inf", Qt::CaseInsensitive) == 0)
        return -std::numeric_limits<double>::infinity();
    if (t.compare(u"nan", Qt::CaseInsensitive) == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return Numbers::leadingNumber(t);
}

TransportableDouble::TransportableDouble(double value)
    : Value(value)
{
}

TransportableDouble::TransportableDouble(const QDomNode& node)
    : Value(valueFromText(Xml::firstChildText(node)))
{
}

QDomElement TransportableDouble::AsXMLElement() const
{
    QDomElement element = TransportManager::NewXMLElement(QStringLiteral("double"));
    element.appendChild(TransportManager::NewXMLText(QString::number(Value, 'g', QLocale::FloatingPointShortest)));
    return element;
}
