// Writes elements straight into text, byte for byte as the DOM saves the same elements without
// indentation, so a large document needs no nodes on the way.
#pragma once

#include "framework/XmlElementWriter.h"

#include <QString>
#include <vector>

class XmlTextWriter final : public XmlElementWriter {
public:
    // Appends to the text, which must outlive the writer.
    explicit XmlTextWriter(QString& text);

    void startElement(const QString& name) override;
    void textElement(const QString& name, const QString& text) override;
    void endElement() override;

private:
    void closeStartTag();

    QString& mText;
    std::vector<QString> mOpen;
    // The start tag of the element opened last still lacks its ">": an element without children ends "/>".
    bool mStartTagOpen = false;
};
