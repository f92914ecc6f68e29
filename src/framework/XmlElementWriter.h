// Where a writer of nested elements of text puts them. One description of an element serves both the DOM
// (for the clipboard, undo records and tests) and straight text (for the project file of a large map).
#pragma once

#include <QString>

class XmlElementWriter {
public:
    virtual ~XmlElementWriter() = default;
    // Opens an element inside the one open, or the outermost element.
    virtual void startElement(const QString& name) = 0;
    // An element holding only the text, less the characters XML 1.0 cannot carry; an empty text still makes
    // a text child, so the element is written with an end tag.
    virtual void textElement(const QString& name, const QString& text) = 0;
    // Closes the element opened last.
    virtual void endElement() = 0;
};
