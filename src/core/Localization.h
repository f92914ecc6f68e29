// Localized captions and messages of the canvas, the export, the inspector and the toolbar.
// Each constant gives the same text on every call of a run, so callers may recognise a chosen item by it.
#pragma once

#include <QString>

namespace Localization {

QString kEffects();
QString kBehavior();
QString kMap();
QString kUntitledMap();
QString kCantCreateImagesFolder();
QString kImagesFolderNotFound();
QString kSelectExportFolder();
QString kSelectImageFile();
QString kExportCSSError();
QString kExportHTMLError();
QString kRemove();
QString kEditProperties();
QString kCantExport();
QString kCantExportNoname();
QString kCantExportNoPicture();
QString kOpenImageMap();
QString kChangeBackImage();
QString kEffectsMsg();
QString kExportHTMLShortError();
QString kFileNoMaps();
QString kExportToWebSite();
QString kShowGeneric();
QString kShowMouseDown();
QString kShowMouseOver();
QString kShowNormal();
QString kInspectorEffectsWarning();
QString kInspectorEffectWarningDesc();
QString kCantOpenPicture();
QString kCantWriteToFile();

}
