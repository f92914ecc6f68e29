// The canvas's localized constants.
#include "canvas/CanvasStrings.h"

#include "core/LocalizedStrings.h"

namespace CanvasStrings {

// Each function passes a stable key and its English text to the lookup on every call, keeping no
// copy here. QT_TRANSLATE_NOOP only marks the key for Qt's translation tools and yields it
// unchanged, so the key must remain a literal and match the one in the header's table.
QString kCreateHotSpot()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kCreateHotSpot"), QStringLiteral("Create HotSpot"));
}

QString kRemoveHotSpot()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kRemoveHotSpot"), QStringLiteral("Remove HotSpot"));
}

QString kUpdateProperties()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kUpdateProperties"), QStringLiteral("Update Properties"));
}

QString kMove()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kMove"), QStringLiteral("Move"));
}

QString kAdjustPoint()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kAdjustPoint"), QStringLiteral("Adjust Point"));
}

QString kChangeBackImage()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kChangeBackImage"), QStringLiteral("Change Back Image"));
}

QString kPictureWrongType()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kPictureWrongType"),
        QStringLiteral("The picture may not be the correct file type. Try opening a JPEG or GIF image file."));
}

QString kImagesFilter()
{
    // A translation has to keep "^0", or the file patterns have no place in the caption.
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kImagesFilter"), QStringLiteral("images (^0)"));
}

}
