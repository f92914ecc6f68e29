// The canvas's part of the project file: the map element "shapes", holding one shape element per shape in
// drawing order, the background picture and its mask in the stored picture form (JPEG file bytes in Base64
// lines), and the map's settings.
#include "canvas/DrawingCanvas.h"

#include "core/TransportManager.h"
#include "framework/Base64Lines.h"
#include "framework/Picture.h"
#include "shapes/StoredPicture.h"
#include "shapes/sItem.h"

namespace {

void appendText(QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement child = TransportManager::NewXMLElement(name);
    child.appendChild(TransportManager::NewXMLText(text));
    parent.appendChild(child);
}

}

QDomElement DrawingCanvas::AsXMLElement() const
{
    QDomElement map = TransportManager::NewXMLElement(QStringLiteral("shapes"));
    for (const std::shared_ptr<sItem>& shape : shapes)
        map.appendChild(shape->AsXMLElement());
    if (pBackPick) {
        appendText(map, QStringLiteral("backgroundimage"), StoredPicture::toText(*pBackPick));
        // JPEG keeps no transparency, so the mask travels as a picture of its own.
        if (pBackPick->hasMask())
            appendText(map, QStringLiteral("backgroundimageMask"), StoredPicture::toText(*pBackPick->Mask()));
    }
    appendText(map, QStringLiteral("websitedirectory"), Base64Lines::encode(MySiteDirectory.toUtf8()));
    appendText(map, QStringLiteral("defaulturl"), gDefaultLink);
    appendText(map, QStringLiteral("imagealt"), gImageAlt);
    appendText(map, QStringLiteral("gMapName"), gMapName);
    appendText(map, QStringLiteral("maptype"), QString::number(ImageMapType));
    return map;
}
