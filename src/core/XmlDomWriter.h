// Builds the elements a writer describes as DOM nodes of the shared scratch document, attached to nothing.
#pragma once

#include "framework/XmlElementWriter.h"

#include <QDomElement>
#include <vector>

class XmlDomWriter final : public XmlElementWriter {
public:
    void startElement(const QString& name) override;
    void textElement(const QString& name, const QString& text) override;
    void endElement() override;

    // The outermost element written; null before the first startElement.
    QDomElement element() const { return mOutermost; }

private:
    QDomElement mOutermost;
    std::vector<QDomElement> mOpen;
};
