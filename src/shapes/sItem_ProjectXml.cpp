// The shape element of the project file, the shape clipboard and the undo records: writing it, and the
// part of reading it that concerns the shape itself once the canvas has made a shape of the right kind.
#include "shapes/sItem.h"

#include "core/GLOBALS.h"
#include "core/XmlDomWriter.h"
#include "core/mColor.h"
#include "framework/Logging.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Xml.h"
#include "shapes/StoredPicture.h"

#include <QHash>

namespace {

// The one spelling of a truth value in the element: the number GLOBALS::BoolToInt gives, as
// decimal text. flagValue turns it back through GLOBALS::IntToBool, so the two have to change
// together.
QString flag(bool value)
{
    return QString::number(GLOBALS::BoolToInt(value));
}

// Takes the leading number of the text and brings it to 32 bits. The id, the transparencies and
// the flags are all read through here.
int32_t integer(const QString& text)
{
    return Numbers::toInt32(Numbers::leadingNumber(text));
}

// Goes by the number at the front of the text, not by a word such as true or false.
bool flagValue(const QString& text)
{
    return GLOBALS::IntToBool(integer(text));
}

// The children that ReadXMLElement acts on. Type is not among them, because TypeCodeOfXMLElement
// reads it before there is a shape to fill.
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

// Children by their name in lower case, the reader comparing names without regard to case, and also as
// they are written.
const QHash<QString, Field>& fieldsByName()
{
    // Built on the first call and shared by all later reads, so reading many shapes costs one
    // table.
    static const QHash<QString, Field> fields = [] {
        QHash<QString, Field> lower {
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
        // The lower-case keys stay, and the mixed-case spellings of WriteXMLElement join them, so
        // a file written here is matched without lowering each name. The name id is lower case
        // already and needs no second key. A spelling listed below without its lower-case entry
        // above would get the enum's first value, Name, and its text would overwrite the shape's
        // name.
        QHash<QString, Field> all = lower;
        for (const QString& written : { QStringLiteral("Name"), QStringLiteral("outAlt"), QStringLiteral("outMyURL"),
                 QStringLiteral("outTitle"), QStringLiteral("outUseImages"), QStringLiteral("Points"),
                 QStringLiteral("outHighlightColorDown"), QStringLiteral("outHighlightColorOver"),
                 QStringLiteral("outHighlightColorNormal"), QStringLiteral("outOpenInNewWindow"),
                 QStringLiteral("outHighlightTransparentDown"), QStringLiteral("outHighlightTransparentOver"),
                 QStringLiteral("outHighlightTransparentNormal"), QStringLiteral("useNormalHighlight"),
                 QStringLiteral("useOverHighlight"), QStringLiteral("useDownHighlight"), QStringLiteral("pMouseDown"),
                 QStringLiteral("pMouseDownMask"), QStringLiteral("pMouseNormal"), QStringLiteral("pMouseNormalMask"),
                 QStringLiteral("pMouseOver"), QStringLiteral("pMouseOverMask") })
            all.insert(written, lower.value(written.toLower()));
        return all;
    }();
    return fields;
}

// Draws the mask picture into the mask of the state picture it belongs to; false when there is no such
// picture or the text is no picture.
bool readMask(const std::shared_ptr<Picture>& statePicture, const QString& text)
{
    // Empty when the picture was absent, could not be read, or comes after its mask in the
    // element.
    if (!statePicture)
        return false;
    const auto mask = StoredPicture::fromText(text);
    return mask && StoredPicture::drawMask(*statePicture, mask);
}

}

// Runs WriteXMLElement against a writer that builds a tree, so the tree and the streamed text
// cannot differ in their fields or order.
QDomElement sItem::AsXMLElement() const
{
    XmlDomWriter writer;
    WriteXMLElement(writer);
    return writer.element();
}

// The order of the children is part of the format: Type has to come first, and a mask has to come
// after its picture. A field added here also needs a Field value, a lower-case key and a case in
// ReadXMLElement, or it is skipped on reading.
void sItem::WriteXMLElement(XmlElementWriter& writer) const
{
    writer.startElement(QStringLiteral("shape"));
    // TypeCodeOfXMLElement looks at the first child alone, so nothing may be written ahead of
    // this.
    writer.textElement(QStringLiteral("Type"), ShapeType());
    writer.textElement(QStringLiteral("Name"), Name);
    writer.textElement(QStringLiteral("id"), QString::number(id));
    writer.textElement(QStringLiteral("outAlt"), outAlt);
    writer.textElement(QStringLiteral("outMyURL"), outMyURL);
    writer.textElement(QStringLiteral("outTitle"), outTitle);
    writer.textElement(QStringLiteral("outUseImages"), flag(outUseImages));
    writer.textElement(QStringLiteral("Points"), GetPointsForXML());
    writer.textElement(QStringLiteral("outHighlightColorDown"), mColor::ToHex(outHighlightColorDown));
    writer.textElement(QStringLiteral("outHighlightColorOver"), mColor::ToHex(outHighlightColorOver));
    writer.textElement(QStringLiteral("outHighlightColorNormal"), mColor::ToHex(outHighlightColorNormal));
    writer.textElement(QStringLiteral("outOpenInNewWindow"), flag(outOpenInNewWindow));
    writer.textElement(QStringLiteral("outHighlightTransparentDown"), QString::number(outHighlightTransparentDown));
    writer.textElement(QStringLiteral("outHighlightTransparentOver"), QString::number(outHighlightTransparentOver));
    writer.textElement(QStringLiteral("outHighlightTransparentNormal"), QString::number(outHighlightTransparentNormal));
    writer.textElement(QStringLiteral("useNormalHighlight"), flag(useNormalHighlight));
    writer.textElement(QStringLiteral("useOverHighlight"), flag(useOverHighlight));
    writer.textElement(QStringLiteral("useDownHighlight"), flag(useDownHighlight));

    // JPEG keeps no mask, so a picture's mask follows it as a picture of its own.
    const std::pair<QString, const std::shared_ptr<Picture>*> states[] = {
        { QStringLiteral("pMouseDown"), &pMouseDown },
        { QStringLiteral("pMouseNormal"), &pMouseNormal },
        { QStringLiteral("pMouseOver"), &pMouseOver },
    };
    for (const auto& [name, picture] : states) {
        // A state without a picture leaves no child at all, and reading then leaves that state of
        // the shape as it was.
        if (!*picture)
            continue;
        writer.textElement(name, StoredPicture::toText(**picture));
        // The mask's name is the picture's with Mask added, as in pMouseOver and pMouseOverMask;
        // the reader's table holds these names in full.
        if ((*picture)->hasMask())
            writer.textElement(name + QStringLiteral("Mask"), StoredPicture::toText(*(*picture)->Mask()));
    }
    writer.endElement();
}

// Converts the tree and hands over to the other overload, so one set of rules decides for both
// forms.
std::optional<QString> sItem::TypeCodeOfXMLElement(const QDomElement& element)
{
    return TypeCodeOfXMLElement(Xml::LightElement::fromTree(element));
}

// Tells the caller which kind of shape to make. There is no answer when the element is null, is
// not a shape, has no children, or starts with a child other than the type.
std::optional<QString> sItem::TypeCodeOfXMLElement(const Xml::LightElement& element)
{
    if (element.isNull() || !element.hasName(u"shape") || element.children.empty())
        return std::nullopt;
    const Xml::LightElement& first = element.children.front();
    if (!first.hasName(u"type"))
        return std::nullopt;
    // A type child that is present but empty still counts, as a rectangle; only a missing one
    // gives no answer.
    return first.text.isEmpty() ? QStringLiteral("RECT") : first.text;
}

QStringList sItem::ReadXMLElement(const QDomElement& element, bool asCopy)
{
    return ReadXMLElement(Xml::LightElement::fromTree(element), asCopy);
}

// Fills an existing shape child by child and returns the names of the pictures and masks that
// could not be read. A field that is absent or empty keeps the value the shape already had, and
// when a name occurs twice the later readable one wins.
QStringList sItem::ReadXMLElement(const Xml::LightElement& element, bool asCopy)
{
    QStringList unread;
    const auto& fields = fieldsByName();
    // A mask goes only into a picture read from this element, never into one the shape shares with others.
    std::shared_ptr<Picture> readDown, readNormal, readOver;
    for (const Xml::LightElement& child : element.children) {
        const QString& text = child.text;
        // The writer also writes empty texts, so an empty outAlt in the element does not clear an
        // outAlt the shape already holds.
        if (text.isEmpty())
            continue;
        const QString& tag = child.name;
        // Most names come as they are written; others are looked up in lower case.
        auto found = fields.constFind(tag);
        if (found == fields.cend())
            found = fields.constFind(tag.toLower());
        if (found == fields.cend()) {
            // Only logged, not added to the returned list. The Type child of an ordinary element
            // ends here too.
            qCDebug(lcShapes) << "shape field not known, skipped:" << tag;
            continue;
        }
        switch (*found) {
        case Field::Name:
            Name = text;
            break;
        case Field::Id:
            // A copy keeps the id it was made with, so it does not take over the id of the shape
            // it was copied from.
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
            // The shift comes after SetPoints, which replaces the points and would undo an earlier
            // one. It is 20 picture pixels brought to the current zoom, so 40 at zoom 2.0, and
            // keeps the copy from covering its source. A polygon moves as a whole here only while
            // its DraggingHandle is 0; otherwise MoveObject shifts that single point.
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
            // The shape keeps its former picture for this state. Since the local pointer stays
            // empty, a mask that follows is refused as well: an unreadable pMouseOver with a
            // pMouseOverMask puts both names in the list.
            if (!picture) {
                unread.append(child.name);
                break;
            }
            // The shape and the local pointer end up sharing one picture, so a mask drawn later
            // through the local pointer shows in the shape's picture.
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
            // Picks the picture read in this same call, not the shape's member, which may still be
            // an older picture.
            const auto& picture = *found == Field::MaskDown ? readDown
                : *found == Field::MaskNormal               ? readNormal
                                                            : readOver;
            if (!readMask(picture, text))
                unread.append(child.name);
            break;
        }
        }
    }
    // Done once after the last child, and also when some pictures were left unread, since other
    // fields may have changed.
    SetDirty();
    return unread;
}
