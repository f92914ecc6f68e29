// The canvas's part of the project file: the map element "shapes", holding one shape element per shape in
// drawing order, the background picture and its mask in the stored picture form (JPEG file bytes in Base64
// lines), and the map's settings; writing it and reading it back (the map element itself: canvas/DrawingCanvas_XML).
#include "canvas/DrawingCanvas.h"

#include "core/MDGlobals.h"
#include "core/XmlDomWriter.h"
#include "framework/Base64Lines.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "framework/Xml.h"
#include "framework/XmlTextWriter.h"
#include "shapes/StoredPicture.h"
#include "shapes/sItem.h"

#include <QScopedValueRollback>

QString DrawingCanvas::ProjectFileText(const QString& version) const
{
    // The map is written straight as text: as DOM nodes, a large map made millions of small allocations
    // and saved slower than in proportion to its size. The document supplies the declaration and the root
    // with its attribute escaped, and the map goes inside the root.
    QDomDocument document = Xml::newDocument();
    QDomElement root = document.createElement(QStringLiteral("root"));
    root.setAttribute(QStringLiteral("version"), Xml::withoutInvalidChars(version));
    document.appendChild(root);
    QString text = Xml::toText(document);
    if (!text.endsWith(QLatin1String("/>"))) {
        root.appendChild(document.importNode(AsXMLElement(), true));
        return Xml::toText(document);
    }
    text.chop(2);
    text += QLatin1Char('>');
    XmlTextWriter writer(text);
    WriteXMLElement(writer);
    text += QLatin1String("</root>");
    return text;
}

bool DrawingCanvas::LoadProjectFileText(const QString& text, QString* failure)
{
    // Read one map child at a time: the whole document as a tree took several times the file's size.
    Xml::ChildTrees children(text);
    // The first element: a comment or an instruction ahead of the map must not make the map empty.
    if (!children.found())
        throw UnsupportedFormatException(QStringLiteral("The file holds no image map."));
    const bool read = loadMap(
        [this, &children] {
            for (Xml::LightElement child = children.next(); !child.isNull(); child = children.next())
                readMapChild(child);
        },
        failure);
    // Text that is not XML further on fails the whole file, as it did when it was read as one tree first.
    children.throwIfFailed();
    return read;
}

bool DrawingCanvas::LoadXMLData(const QDomNode& map, QString* failure)
{
    return loadMap(
        [this, &map] {
            // Nodes other than elements never name a field of the map.
            for (QDomElement child = map.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                readMapChild(Xml::LightElement::fromTree(child));
        },
        failure);
}

bool DrawingCanvas::loadMap(const std::function<void()>& readChildren, QString* failure)
{
    // A canvas that has not opened yet would give itself its default name and colours when it does, over
    // what is read here.
    ensurePolished();
    const QScopedValueRollback<bool> loading(noUndo, true);
    HTMLMapOpened = false;
    HTMLMapOrigin = PageSaveBack::MapOrigin();
    Zoom(1.0);
    QString why;
    try {
        readChildren();
        return true;
    } catch (const RuntimeException& e) {
        why = e.Message();
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    }
    // A caller that reports the failure itself gets the text: one message per failure.
    if (failure)
        *failure = why;
    else
        Seams::dialogs().errorBox(
            MDGlobals::kErrorOnOpen().replace(QLatin1String("^0"), QString()) + QLatin1String("\n\n") + why);
    return false;
}

void DrawingCanvas::readMapChild(const Xml::LightElement& child)
{
    if (!child.childNodes)
        return;
    const QString& text = child.text;
    const auto is = [&child](QStringView name) { return child.hasName(name); };
    const auto picture = [&text]() {
        std::shared_ptr<Picture> decoded = StoredPicture::fromText(text);
        if (!decoded)
            throw UnsupportedFormatException(QStringLiteral("The background picture could not be read."));
        return decoded;
    };
    if (is(u"shape")) {
        addShapeFromElement(child, false);
    } else if (is(u"backgroundimage")) {
        SetBackDrop(picture());
    } else if (is(u"backgroundimageMask")) {
        const std::shared_ptr<Picture> mask = picture();
        // A mask before its picture has nothing to go into.
        if (pBackPick)
            StoredPicture::drawMask(*pBackPick, mask);
    } else if (is(u"defaulturl")) {
        gDefaultLink = text;
    } else if (is(u"imagealt")) {
        gImageAlt = text;
    } else if (is(u"gMapName")) {
        gMapName = text;
    } else if (is(u"maptype")) {
        ImageMapType = Numbers::toInt32(Numbers::leadingNumber(text));
    } else if (is(u"websitedirectory")) {
        MySiteDirectory = QString::fromUtf8(Base64Lines::decode(text));
    }
}
