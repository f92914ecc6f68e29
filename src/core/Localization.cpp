// The Localization constants: each key is "Localization.<name>", the English text its fallback.
#include "core/Localization.h"

#include "core/LocalizedStrings.h"

#include <QCoreApplication>

namespace Localization {

// Gives the captions and messages of the image map program, one function for each text. Each
// function passes its key and its English text to LocalizedStrings::lookup(), which asks Qt for
// the key in the context "Plotweave" and falls back on the English when the answer is empty or the
// key itself. Nothing is kept between calls, so a text fetched after installTranslation() or
// removeTranslation() follows the new state, while a string fetched earlier stays as it was. The
// functions do not depend on each other and can be called in any order.
QString kEffects()
{
    // QT_TRANSLATE_NOOP leaves only the key at run time; its context has to be spelt like
    // kContext, because lupdate files the key under this one and lookup() searches under that one.
    // With no translator installed, translate() gives back "Localization.kEffects", which equals
    // the key, so the result is "Effects".
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kEffects"), QStringLiteral("Effects"));
}

QString kBehavior()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kBehavior"), QStringLiteral("Behavior"));
}

QString kMap()
{
    // A translation is found by the key and not by the English word, so rewording "Map" keeps
    // existing translations, while renaming the key loses them until the .ts files follow.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kMap"), QStringLiteral("Map"));
}

QString kUntitledMap()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kUntitledMap"), QStringLiteral("Untitled Map"));
}

QString kCantCreateImagesFolder()
{
    // The adjacent literals join into one string, so the space that ends the first has to stay, or
    // the text would read "reportedthe". There is no placeholder for the system's error: the text
    // stops at the semicolon, and the error itself has to come from the caller.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantCreateImagesFolder"),
        QStringLiteral("A folder to store your image files could not be created because the operating system reported "
                       "the following error;"));
}

QString kImagesFolderNotFound()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kImagesFolderNotFound"),
        QStringLiteral("The folder to store your image files could not be found. Make sure you have write permissions "
                       "and are allowed to create folders in the directory you have chosen."));
}

QString kSelectExportFolder()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kSelectExportFolder"),
        QStringLiteral("Select a location to save your sitemap too..."));
}

QString kSelectImageFile()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kSelectImageFile"), QStringLiteral("Select an image file..."));
}

QString kExportCSSError()
{
    // The wording states what the CSS export does to polygons and ovals, so it has to change
    // together with that behaviour. kInspectorEffectWarningDesc() tells the user of the same
    // limit.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportCSSError"),
        QStringLiteral("All of your shapes will be converted to rectangles when your image map is exported as polygons "
                       "and ovals are not supported in Effects (CSS) Image Maps."));
}

QString kExportHTMLError()
{
    // The last words point to a popup menu above the message, so the text fits only where there is
    // one. kExportHTMLShortError() is the same text without that pointer.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportHTMLError"),
        QStringLiteral("Mouse effects will not be applied to a Simple (HTML) image map. To use your effects, create an "
                       "Effects (CSS) image map instead using the popup menu above."));
}

QString kRemove()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kRemove"), QStringLiteral("Remove"));
}

QString kEditProperties()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kEditProperties"), QStringLiteral("Edit Properties"));
}

QString kCantExport()
{
    // Gives no reason; kCantExportNoname() and kCantExportNoPicture() each name one, with its
    // remedy.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantExport"),
        QStringLiteral("Your image map can not be exported"));
}

QString kCantExportNoname()
{
    // The directions name the Inspector window, the Tools menu and the Map tab, so they go stale
    // when one of these is renamed, and a translation has to use the captions the user sees.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantExportNoname"),
        QStringLiteral(
            "You have not assigned a name to your image map. Open the Inspector window from under the Tools menu and "
            "enter a name for your image map under the Map tab. Then try exporting your image map again."));
}

QString kCantExportNoPicture()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantExportNoPicture"),
        QStringLiteral(
            "You have not assigned a background picture for your Image map. Select a picture by going to the Edit menu "
            "and selecting Change Background Image... Then try exporting your image map again."));
}

QString kOpenImageMap()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kOpenImageMap"), QStringLiteral("Open Image Map"));
}

QString kChangeBackImage()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kChangeBackImage"), QStringLiteral("Change Image..."));
}

QString kEffectsMsg()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kEffectsMsg"),
        QStringLiteral("Mouse effects will only be applied to CSS Image Maps"));
}

QString kExportHTMLShortError()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportHTMLShortError"),
        QStringLiteral("Mouse effects will not be applied to a Simple (HTML) image map. To use your effects, create an "
                       "Effects (CSS) image map instead."));
}

QString kFileNoMaps()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kFileNoMaps"),
        QStringLiteral("The file does not appear to contain an image map."));
}

QString kExportToWebSite()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kExportToWebSite"), QStringLiteral("Export To Web Site"));
}

QString kShowGeneric()
{
    // This caption and the three after it have to differ from each other in every translation,
    // since a caller that recognises the chosen item by its text could not tell two equal ones
    // apart.
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowGeneric"), QStringLiteral("Draw Generic Shape"));
}

QString kShowMouseDown()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowMouseDown"), QStringLiteral("Draw Mouse Down Effect"));
}

QString kShowMouseOver()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowMouseOver"), QStringLiteral("Draw Mouse Over Effect"));
}

QString kShowNormal()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "Localization.kShowNormal"), QStringLiteral("Draw Normal Effect"));
}

QString kInspectorEffectsWarning()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kInspectorEffectsWarning"),
        QStringLiteral("Effects can only be used in Effects Maps Mode"));
}

QString kInspectorEffectWarningDesc()
{
    // The second sentence is a question, so whatever shows this text has to offer an answer for
    // converting and one for staying with the simple map.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kInspectorEffectWarningDesc"),
        QStringLiteral("You are currently creating a Simple (HTML) Image Map. Would you like to convert your image map "
                       "to an Effects Image Map? Although you will be able to use the specified effects, you can only "
                       "use rectangular hotspots with an Effects Image Map."));
}

QString kCantOpenPicture()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantOpenPicture"),
        QStringLiteral("The selected picture could not be opened"));
}

QString kCantWriteToFile()
{
    // Names neither the file nor the directory and has no placeholder for them, so the same text
    // serves any failed write.
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Localization.kCantWriteToFile"),
        QStringLiteral("A file could not be created in the selected location. Make sure you have the appropriate file "
                       "permissions to read and write to the selected directory."));
}

}
