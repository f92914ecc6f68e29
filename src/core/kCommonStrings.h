// Localized texts used in several places: button and menu captions and the user-guide message.
// Each constant gives the same text on every call of a run, so callers may recognise a chosen item by it.
#pragma once

#include "core/LocalizedStrings.h"
#include "core/MakerSite.h"

#include <QString>

namespace kCommonStrings {

// The English of kCantFindHelpExpl names the maker's site.
inline constexpr auto kCantFindHelpExplEnglish
    = LocalizedStrings::joined("The manual is included in the ^0 folder. If you do not have it, you can go to ",
        MakerSite::kAddress, " and download it again.");

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantFindHelp"), "The Manual Could Not Be Found" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantFindHelpExpl"), kCantFindHelpExplEnglish.data() },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantOpenHelp"), "The Manual Could Not Be Opened" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCantOpenHelpExpl"),
        "No program to show PDF documents was found. You can open the manual with one from ^0" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCancel"), "Cancel" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kSave"), "Save" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kSaveAs"), "Save As..." },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kOK"), "OK" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCopy"), "Copy" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kInspector"), "Inspector" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kPreview"), "Preview" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kCut"), "Cut" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kPaste"), "Paste" },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kServiceNotAvailable"),
        "This service is not available in this build." },
    { QT_TRANSLATE_NOOP("Plotweave", "kCommonStrings.kServiceNotAvailableExpl"),
        "This copy of the program was built without a web site to talk to, so nothing was sent." },
};

using Text = LocalizedStrings::Text<kTexts>;

inline constexpr Text kCantFindHelp { "kCommonStrings.kCantFindHelp" };
// Holds "^0", which the caller replaces with the application's file name.
inline constexpr Text kCantFindHelpExpl { "kCommonStrings.kCantFindHelpExpl" };
// The user guide is there but the desktop has no program to show it; "^0" is the guide's path.
inline constexpr Text kCantOpenHelp { "kCommonStrings.kCantOpenHelp" };
inline constexpr Text kCantOpenHelpExpl { "kCommonStrings.kCantOpenHelpExpl" };
inline constexpr Text kCancel { "kCommonStrings.kCancel" };
inline constexpr Text kSave { "kCommonStrings.kSave" };
inline constexpr Text kSaveAs { "kCommonStrings.kSaveAs" };
inline constexpr Text kOK { "kCommonStrings.kOK" };
inline constexpr Text kCopy { "kCommonStrings.kCopy" };
inline constexpr Text kInspector { "kCommonStrings.kInspector" };
inline constexpr Text kPreview { "kCommonStrings.kPreview" };
inline constexpr Text kCut { "kCommonStrings.kCut" };
inline constexpr Text kPaste { "kCommonStrings.kPaste" };
// Check For Update and Submit Feedback in a build without a maker's site.
inline constexpr Text kServiceNotAvailable { "kCommonStrings.kServiceNotAvailable" };
inline constexpr Text kServiceNotAvailableExpl { "kCommonStrings.kServiceNotAvailableExpl" };

}
