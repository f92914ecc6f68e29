// Localized messages of the document framework; the map readers show kErrorOnOpen too.
#pragma once

#include "core/LocalizedStrings.h"

#include <QString>

namespace MDGlobals {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kDontSave"), "Don't Save" },
    { QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kPreferencesString"), "Preferences" },
    { QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kSave"), "Save" },
    { QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kErrorOnOpen"), "There was an error opening the document ^0" },
    { QT_TRANSLATE_NOOP("Plotweave", "MDGlobals.kErrorOnOpenExpl"),
        "The document could not be opened because an error occured while loading the document. It may not be the "
        "proper format or it may have become corrupted." },
};

using Text = LocalizedStrings::Text<kTexts>;

inline constexpr Text kDontSave { "MDGlobals.kDontSave" };
inline constexpr Text kPreferencesString { "MDGlobals.kPreferencesString" };
inline constexpr Text kSave { "MDGlobals.kSave" };
// The caller replaces "^0".
inline constexpr Text kErrorOnOpen { "MDGlobals.kErrorOnOpen" };
// The explanation of the open-failure dialog (its spelling "occured" is the message's own).
inline constexpr Text kErrorOnOpenExpl { "MDGlobals.kErrorOnOpenExpl" };

}
