// Reading DOM elements in tests.
#pragma once

#include <QDomElement>
#include <QStringList>

namespace TestSupport {

// The tag names of the element's child elements, in order.
inline QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

}
