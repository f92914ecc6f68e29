// The shape element of the project file, the shape clipboard and the undo records: writing it, and the
// part of reading it that concerns the shape itself once the canvas has made a shape of the right kind.
#include "shapes/sItem.h"

#include "core/GLOBALS.h"
#include "core/TransportManager.h"
#include "core/mColor.h"
#include "framework/Graphics.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Xml.h"
#include "shapes/StoredPicture.h"

#include <QHash>

namespace {

void appendChild(QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement child = TransportManager::NewXMLElement(name);
    child.appendChild(TransportManager::NewXMLText(text));
    parent.appendChild(child);
}

QString flag(bool value)
{
    return QString::number(GLOBALS::BoolToInt(value));
}

int32_t integer(const QString& text)
{
    return Numbers::toInt32(Numbers::leadingNumber(text));
}

bool flagValue(const QString& text)
{
    return GLOBALS::IntToBool(integer(text));
}

enum class Field {
    Name,
    Id,
    Alt,
    Url,
    Title,
    UseImages,
    Points,
    ColorDown,
    ColorOver,
    ColorNormal,
    NewWindow,
    TransparentDown,
    TransparentOver,
    TransparentNormal,
    UseNormal,
    UseOver,
    UseDown,
    PictureDown,
    MaskDown,
    PictureNormal,
    MaskNormal,
    PictureOver,
    MaskOver,
};

// Children by their name in lower case: the reader compares names without regard to case.
const QHash<QString, Field>& fieldsByName()
{
    static const QHash<QString, Field> fields {
        { QStringLiteral("name"), Field::Name },
        { QStringLiteral("id"), Field::Id },
        { QStringLiteral("outalt"), Field::Alt },
        { QStringLiteral("outmyurl"), Field::Url },
        { QStringLiteral("outtitle"), Field::Title },
        { QStringLiteral("outuseimages"), Field::UseImages },
        { QStringLiteral("points"), Field::Points },
        { QStringLiteral("outhighlightcolordown"), Field::ColorDown },
        { QStringLiteral("outhighlightcolorover"), Field::ColorOver },
        { QStringLiteral("outhighlightcolornormal"), Field::ColorNormal },
        { QStringLiteral("outopeninnewwindow"), Field::NewWindow },
        { QStringLiteral("outhighlighttransparentdown"), Field::TransparentDown },
        { QStringLiteral("outhighlighttransparentover"), Field::TransparentOver },
        { QStringLiteral("outhighlighttransparentnormal"), Field::TransparentNormal },
        { QStringLiteral("usenormalhighlight"), Field::UseNormal },
        { QStringLiteral("useoverhighlight"), Field::UseOver },
        { QStringLiteral("usedownhighlight"), Field::UseDown },
        { QStringLiteral("pmousedown"), Field::PictureDown },
        { QStringLiteral("pmousedownmask"), Field::MaskDown },
        { QStringLiteral("pmousenormal"), Field::PictureNormal },
        { QStringLiteral("pmousenormalmask"), Field::MaskNormal },
        { QStringLiteral("pmouseover"), Field::PictureOver },
        { QStringLiteral("pmouseovermask"), Field::MaskOver },
    };
    return fields;
}

// Draws the mask picture into the mask of the state picture it belongs to; false when there is no such
// picture or the text is no picture.
bool readMask(const std::shared_ptr<Picture>& statePicture, const QString& text)
{
    if (!statePicture)
        return false;
    const auto mask = StoredPicture::fromText(text);
    const auto target = mask ? statePicture->Mask() : nullptr;
    if (!target)
        return false;
    target->Graphics().DrawPicture(mask, 0, 0);
    return true;
}

}

QDomElement sItem::AsXMLElement() const
{
    QDomElement shape = TransportManager::NewXMLElement(QStringLiteral("shape"));
    appendChild(shape, QStringLiteral("Type"), ShapeType());
    appendChild(shape, QStringLiteral("Name"), Name);
    appendChild(shape, QStringLiteral("id"), QString::number(id));
    appendChild(shape, QStringLiteral("outAlt"), outAlt);
    appendChild(shape, QStringLiteral("outMyURL"), outMyURL);
    appendChild(shape, QStringLiteral("outTitle"), outTitle);
    appendChild(shape, QStringLiteral("outUseImages"), flag(outUseImages));
    appendChild(shape, QStringLiteral("Points"), GetPointsForXML());
    appendChild(shape, QStringLiteral("outHighlightColorDown"), mColor::ToHex(outHighlightColorDown));
    appendChild(shape, QStringLiteral("outHighlightColorOver"), mColor::ToHex(outHighlightColorOver));
    appendChild(shape, QStringLiteral("outHighlightColorNormal"), mColor::ToHex(outHighlightColorNormal));
    appendChild(shape, QStringLiteral("outOpenInNewWindow"), flag(outOpenInNewWindow));
    appendChild(shape, QStringLiteral("outHighlightTransparentDown"), QString::number(outHighlightTransparentDown));
    appendChild(shape, QStringLiteral("outHighlightTransparentOver"), QString::number(outHighlightTransparentOver));
    appendChild(shape, QStringLiteral("outHighlightTransparentNormal"), QString::number(outHighlightTransparentNormal));
    appendChild(shape, QStringLiteral("useNormalHighlight"), flag(useNormalHighlight));
    appendChild(shape, QStringLiteral("useOverHighlight"), flag(useOverHighlight));
    appendChild(shape, QStringLiteral("useDownHighlight"), flag(useDownHighlight));

    // JPEG keeps no mask, so a picture's mask follows it as a picture of its own.
    const std::pair<QString, const std::shared_ptr<Picture>*> states[] = {
        { QStringLiteral("pMouseDown"), &pMouseDown },
        { QStringLiteral("pMouseNormal"), &pMouseNormal },
        { QStringLiteral("pMouseOver"), &pMouseOver },
    };
    for (const auto& [name, picture] : states) {
        if (!*picture)
            continue;
        appendChild(shape, name, StoredPicture::toText(**picture));
        if ((*picture)->hasMask())
            appendChild(shape, name + QStringLiteral("Mask"), StoredPicture::toText(*(*picture)->Mask()));
    }
    return shape;
}

std::optional<QString> sItem::TypeCodeOfXMLElement(const QDomElement& element)
{
    if (element.isNull() || !Xml::hasName(element, u"shape"))
        return std::nullopt;
    const QDomElement first = element.firstChildElement();
    if (first.isNull() || !Xml::hasName(first, u"type"))
        return std::nullopt;
    const QString code = Xml::firstChildText(first);
    return code.isEmpty() ? QStringLiteral("RECT") : code;
}

QStringList sItem::ReadXMLElement(const QDomElement& element, bool asCopy)
{
    QStringList unread;
    const auto& fields = fieldsByName();
    // A mask goes only into a picture read from this element, never into one the shape shares with others.
    std::shared_ptr<Picture> readDown, readNormal, readOver;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString text = Xml::firstChildText(child);
        if (text.isEmpty())
            continue;
        const auto found = fields.constFind(child.tagName().toLower());
        if (found == fields.cend())
            continue;
        switch (*found) {
        case Field::Name:
            Name = text;
            break;
        case Field::Id:
            if (!asCopy)
                SetUniqueId(integer(text));
            break;
        case Field::Alt:
            outAlt = text;
            break;
        case Field::Url:
            outMyURL = text;
            break;
        case Field::Title:
            outTitle = text;
            break;
        case Field::UseImages:
            outUseImages = flagValue(text);
            break;
        case Field::Points:
            SetPoints(text);
            if (asCopy) {
                const int32_t offset = Numbers::toInt32(20.0 * pZoom);
                MoveObject(offset, offset);
            }
            break;
        case Field::ColorDown:
            outHighlightColorDown = mColor::HexToColor(text);
            break;
        case Field::ColorOver:
            outHighlightColorOver = mColor::HexToColor(text);
            break;
        case Field::ColorNormal:
            outHighlightColorNormal = mColor::HexToColor(text);
            break;
        case Field::NewWindow:
            outOpenInNewWindow = flagValue(text);
            break;
        case Field::TransparentDown:
            outHighlightTransparentDown = integer(text);
            break;
        case Field::TransparentOver:
            outHighlightTransparentOver = integer(text);
            break;
        case Field::TransparentNormal:
            outHighlightTransparentNormal = integer(text);
            break;
        case Field::UseNormal:
            useNormalHighlight = flagValue(text);
            break;
        case Field::UseOver:
            useOverHighlight = flagValue(text);
            break;
        case Field::UseDown:
            useDownHighlight = flagValue(text);
            break;
        case Field::PictureDown:
        case Field::PictureNormal:
        case Field::PictureOver: {
            auto picture = StoredPicture::fromText(text);
            if (!picture) {
                unread.append(child.tagName());
                break;
            }
            if (*found == Field::PictureDown)
                pMouseDown = readDown = std::move(picture);
            else if (*found == Field::PictureNormal)
                pMouseNormal = readNormal = std::move(picture);
            else
                pMouseOver = readOver = std::move(picture);
            break;
        }
        case Field::MaskDown:
        case Field::MaskNormal:
        case Field::MaskOver: {
            const auto& picture = *found == Field::MaskDown ? readDown
                : *found == Field::MaskNormal               ? readNormal
                                                            : readOver;
            if (!readMask(picture, text))
                unread.append(child.tagName());
            break;
        }
        }
    }
    SetDirty();
    return unread;
}
