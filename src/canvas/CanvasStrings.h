// The canvas's localized constants: the names its edits carry in the Edit menu, and its messages.
#pragma once

#include "core/LocalizedStrings.h"

#include <QString>

namespace CanvasStrings {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kCreateHotSpot"), "Create HotSpot" },
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kRemoveHotSpot"), "Remove HotSpot" },
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kUpdateProperties"), "Update Properties" },
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kMove"), "Move" },
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kAdjustPoint"), "Adjust Point" },
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kChangeBackImage"), "Change Back Image" },
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kPictureWrongType"),
        "The picture may not be the correct file type. Try opening a JPEG or GIF image file." },
    { QT_TRANSLATE_NOOP("Plotweave", "CanvasStrings.kImagesFilter"), "images (^0)" },
};

using Text = LocalizedStrings::Text<kTexts>;

// Undo names.
inline constexpr Text kCreateHotSpot { "CanvasStrings.kCreateHotSpot" };
inline constexpr Text kRemoveHotSpot { "CanvasStrings.kRemoveHotSpot" };
inline constexpr Text kUpdateProperties { "CanvasStrings.kUpdateProperties" };
inline constexpr Text kMove { "CanvasStrings.kMove" };
inline constexpr Text kAdjustPoint { "CanvasStrings.kAdjustPoint" };
inline constexpr Text kChangeBackImage { "CanvasStrings.kChangeBackImage" };

inline constexpr Text kPictureWrongType { "CanvasStrings.kPictureWrongType" };
// The open dialog's filter caption for pictures; "^0" stands for the patterns.
inline constexpr Text kImagesFilter { "CanvasStrings.kImagesFilter" };

}
