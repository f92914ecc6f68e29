// Localized captions and messages of the canvas, the export, the inspector and the toolbar.
// Each constant gives the same text on every call of a run, so callers may recognise a chosen item by it.
#pragma once

#include "core/LocalizedStrings.h"

#include <QString>

namespace Localization {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kEffects"), "Effects" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kBehavior"), "Behavior" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kMap"), "Map" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kUntitledMap"), "Untitled Map" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantCreateImagesFolder"),
        "A folder to store your image files could not be created because the operating system reported the following "
        "error;" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kImagesFolderNotFound"),
        "The folder to store your image files could not be found. Make sure you have write permissions and are allowed "
        "to create folders in the directory you have chosen." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kSelectExportFolder"),
        "Select a location to save your sitemap too..." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kSelectImageFile"), "Select an image file..." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportCSSError"),
        "All of your shapes will be converted to rectangles when your image map is exported as polygons and ovals are "
        "not supported in Effects (CSS) Image Maps." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportHTMLError"),
        "Mouse effects will not be applied to a Simple (HTML) image map. To use your effects, create an Effects (CSS) "
        "image map instead using the popup menu above." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kRemove"), "Remove" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kEditProperties"), "Edit Properties" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantExport"), "Your image map can not be exported" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantExportNoname"),
        "You have not assigned a name to your image map. Open the Inspector window from under the Tools menu and enter "
        "a name for your image map under the Map tab. Then try exporting your image map again." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantExportNoPicture"),
        "You have not assigned a background picture for your Image map. Select a picture by going to the Edit menu and "
        "selecting Change Background Image... Then try exporting your image map again." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kOpenImageMap"), "Open Image Map" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kChangeBackImage"), "Change Image..." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kEffectsMsg"),
        "Mouse effects will only be applied to CSS Image Maps" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportHTMLShortError"),
        "Mouse effects will not be applied to a Simple (HTML) image map. To use your effects, create an Effects (CSS) "
        "image map instead." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kFileNoMaps"), "The file does not appear to contain an image map." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportToWebSite"), "Export To Web Site" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowGeneric"), "Draw Generic Shape" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowMouseDown"), "Draw Mouse Down Effect" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowMouseOver"), "Draw Mouse Over Effect" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowNormal"), "Draw Normal Effect" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kInspectorEffectsWarning"),
        "Effects can only be used in Effects Maps Mode" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kInspectorEffectWarningDesc"),
        "You are currently creating a Simple (HTML) Image Map. Would you like to convert your image map to an Effects "
        "Image Map? Although you will be able to use the specified effects, you can only use rectangular hotspots with "
        "an Effects Image Map." },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantOpenPicture"), "The selected picture could not be opened" },
    { QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantWriteToFile"),
        "A file could not be created in the selected location. Make sure you have the appropriate file permissions to "
        "read and write to the selected directory." },
};

using Text = LocalizedStrings::Text<kTexts>;

// Made while compiling: the constructor searches kTexts for the key and keeps only its index, here
// 0. A call, kEffects(), then runs lookup() on kTexts[0]. The constant holds no QString and no
// translated text, so it needs no start-up code and is not out of date after a translation is
// installed or removed.
inline constexpr Text kEffects { "Localization.kEffects" };
// The index, here 1, comes from the place of the key in kTexts and not from the order of these
// constants. Entries may be inserted or moved in the table, and the constants find their new
// places when they are next compiled.
inline constexpr Text kBehavior { "Localization.kBehavior" };
inline constexpr Text kMap { "Localization.kMap" };
// The constant is not itself a QString and does not convert to one: the parentheses of
// kUntitledMap() are what fetch the text. The result is returned by value, so a caller may change
// its string without touching the table.
inline constexpr Text kUntitledMap { "Localization.kUntitledMap" };
inline constexpr Text kCantCreateImagesFolder { "Localization.kCantCreateImagesFolder" };
// The English text is turned from UTF-8 into a QString on every call, even when a translation is
// found, because lookup() takes both as arguments. A caller that needs a long message repeatedly
// can keep the string, as long as the language does not change meanwhile.
inline constexpr Text kImagesFolderNotFound { "Localization.kImagesFolderNotFound" };
inline constexpr Text kSelectExportFolder { "Localization.kSelectExportFolder" };
inline constexpr Text kSelectImageFile { "Localization.kSelectImageFile" };
inline constexpr Text kExportCSSError { "Localization.kExportCSSError" };
inline constexpr Text kExportHTMLError { "Localization.kExportHTMLError" };
// The compiler checks that the key is in the table, not that it matches the name of the constant.
// With "Localization.kMap" here, kRemove() would compile and give "Map", so name and key have to
// be kept alike by hand.
inline constexpr Text kRemove { "Localization.kRemove" };
inline constexpr Text kEditProperties { "Localization.kEditProperties" };
inline constexpr Text kCantExport { "Localization.kCantExport" };
inline constexpr Text kCantExportNoname { "Localization.kCantExportNoname" };
inline constexpr Text kCantExportNoPicture { "Localization.kCantExportNoPicture" };
inline constexpr Text kOpenImageMap { "Localization.kOpenImageMap" };
inline constexpr Text kChangeBackImage { "Localization.kChangeBackImage" };
// Keys are compared whole, length included: the search passes "Localization.kEffects" at index 0,
// although this key begins with it, and stops at index 17.
inline constexpr Text kEffectsMsg { "Localization.kEffectsMsg" };
inline constexpr Text kExportHTMLShortError { "Localization.kExportHTMLShortError" };
inline constexpr Text kFileNoMaps { "Localization.kFileNoMaps" };
inline constexpr Text kExportToWebSite { "Localization.kExportToWebSite" };
// To recognise a chosen item, a caller has to compare its caption with kShowGeneric() and the like
// fetched under the same translation. A caption fetched before a change of language no longer
// matches the text fetched after it.
inline constexpr Text kShowGeneric { "Localization.kShowGeneric" };
inline constexpr Text kShowMouseDown { "Localization.kShowMouseDown" };
inline constexpr Text kShowMouseOver { "Localization.kShowMouseOver" };
inline constexpr Text kShowNormal { "Localization.kShowNormal" };
inline constexpr Text kInspectorEffectsWarning { "Localization.kInspectorEffectsWarning" };
// The key has "Effect" where the one above has "Effects"; the table spells both the same way, so
// correcting one place alone stops the build.
inline constexpr Text kInspectorEffectWarningDesc { "Localization.kInspectorEffectWarningDesc" };
inline constexpr Text kCantOpenPicture { "Localization.kCantOpenPicture" };
// The last of the 29 entries, at index 28. The search through the whole table is done by the
// compiler, so a call costs the same here as for the first entry.
inline constexpr Text kCantWriteToFile { "Localization.kCantWriteToFile" };

}
