// The canvas in XML: its map element "shapes" written (the transportable form the project file holds, see
// mapio/DrawingCanvas_ProjectFile), and single shape elements read back: a pasted shape, and each shape of a
// project file as its map is read.
#include "canvas/DrawingCanvas.h"

#include "core/XmlDomWriter.h"
#include "framework/Base64Lines.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"
#include "framework/Xml.h"
#include "shapes/StoredPicture.h"
#include "shapes/sItem.h"
#include "shapes/sPolygon.h"

QDomElement DrawingCanvas::AsXMLElement() const
{
    XmlDomWriter writer;
    WriteXMLElement(writer);
    return writer.element();
}

void DrawingCanvas::WriteXMLElement(XmlElementWriter& writer) const
{
    writer.startElement(QStringLiteral("shapes"));
    for (const std::shared_ptr<sItem>& shape : mShapes)
        shape->WriteXMLElement(writer);
    if (pBackPick) {
        writer.textElement(QStringLiteral("backgroundimage"), StoredPicture::toText(*pBackPick));
        // JPEG keeps no transparency, so the mask travels as a picture of its own.
        if (pBackPick->hasMask())
            writer.textElement(QStringLiteral("backgroundimageMask"), StoredPicture::toText(*pBackPick->Mask()));
    }
    writer.textElement(QStringLiteral("websitedirectory"), Base64Lines::encode(MySiteDirectory.toUtf8()));
    writer.textElement(QStringLiteral("defaulturl"), gDefaultLink);
    writer.textElement(QStringLiteral("imagealt"), gImageAlt);
    writer.textElement(QStringLiteral("gMapName"), gMapName);
    writer.textElement(QStringLiteral("maptype"), QString::number(ImageMapType));
    writer.endElement();
}

std::shared_ptr<sItem> DrawingCanvas::NewShapeFromXML(const QString& text, bool pasting, bool detached)
{
    const QDomDocument document = Xml::load(text);
    return newShapeFromElement(Xml::LightElement::fromTree(document.documentElement()), pasting, detached);
}

void DrawingCanvas::NewShapeFromXML(const QString& text, bool pasting)
{
    const QDomDocument document = Xml::load(text);
    addShapeFromElement(Xml::LightElement::fromTree(document.documentElement()), pasting);
}

std::shared_ptr<sItem> DrawingCanvas::newShapeFromElement(const Xml::LightElement& element, bool pasting, bool detached)
{
    if (element.isNull() || !element.hasName(u"shape"))
        return nullptr;
    // Only an element with no child at all is damaged; one holding only whitespace has no kind element
    // and is passed over like any other shape without one.
    if (!element.childNodes)
        throw UnsupportedFormatException(QStringLiteral("A shape has no properties."));
    const std::optional<QString> code = sItem::TypeCodeOfXMLElement(element);
    if (!code || code->isEmpty())
        return nullptr;
    const std::shared_ptr<sItem> shape = CreateNewShape(*code, 10, 10, false, detached);
    if (!shape)
        throw UnsupportedFormatException(QStringLiteral("Unknown shape kind \"%1\".").arg(*code));
    shape->SetZoom(pZoom);
    shape->ReadXMLElement(element, pasting);
    // The element keeps no closed state and every stored polygon is complete; the field alone, since the
    // setter would also drop points and select the shape.
    if (auto* polygon = dynamic_cast<sPolygon*>(shape.get()))
        polygon->Closed = true;
    if (!detached)
        ensureUniqueId(shape);
    return shape;
}

void DrawingCanvas::addShapeFromElement(const Xml::LightElement& element, bool pasting)
{
    const std::shared_ptr<sItem> shape = newShapeFromElement(element, pasting, false);
    if (!shape)
        return;
    // Just appended with an id of its own: the scan from the front would make a large map load in
    // quadratic time.
    const int32_t index
        = !mShapes.empty() && mShapes.back() == shape ? int32_t(mShapes.size()) - 1 : GetShapeIndex(shape.get());
    Q_EMIT ShapeUpdated(shape, index);
    Q_EMIT SelectionChanged(shape, index);
    DrawIntoBuffer();
}
