// Elements through the node factory, so names XML cannot carry throw as they do for every other writer.
#include "core/XmlDomWriter.h"

#include "core/TransportManager.h"

void XmlDomWriter::startElement(const QString& name)
{
    QDomElement element = TransportManager::NewXMLElement(name);
    if (mOpen.empty())
        mOutermost = element;
    else
        mOpen.back().appendChild(element);
    mOpen.push_back(element);
}

void XmlDomWriter::textElement(const QString& name, const QString& text)
{
    QDomElement child = TransportManager::NewXMLElement(name);
    child.appendChild(TransportManager::NewXMLText(text));
    mOpen.back().appendChild(child);
}

void XmlDomWriter::endElement()
{
    mOpen.pop_back();
}
