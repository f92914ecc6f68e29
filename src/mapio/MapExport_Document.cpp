// What the document window forwards: the page of an opened HTML document, both exports of the canvas,
// the preview, and the export entry with its sheet, save dialog and reveal.
#include "mapio/MapExport.h"

#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "core/HtmlText.h"
#include "core/Localization.h"
#include "core/Settings.h"
#include "framework/Seams.h"
#include "mapio/MapPages.h"
#include "mapio/PagePreview.h"
#include "mapio/PageRevealer.h"
#include "mapio/PageTemplate.h"
#include "mapio/PreviewFolder.h"
#include "mapio/WNDExport.h"

#include <QDialog>

namespace MapExport {

// The page refers to the picture as folder name, slash, encoded file name. pictureName comes from
// the caller and ends up inside markup, hence the encoding; the names ExportHTML generates are
// fixed ASCII text and go in as they are.
bool GetHTMLToExport(const DrawingCanvas& canvas, const QFileInfo& page, const QString& pictureName, QString* errorText)
{
    return writePage(
        page, simpleMapPage(canvas, imagesFolderName() + QLatin1Char('/') + HtmlText::encode(pictureName)), errorText);
}

bool ExportHTML(const DrawingCanvas& canvas, const QFileInfo& page, int32_t type, int32_t quality, bool preview)
{
    if (page.filePath().isEmpty())
        return false;
    // The images folder sits beside the page: for /site/index.html it is /site/images, or
    // /site/assets with the Rapidweaver preference set.
    const QFileInfo imagesFolder = CreateImagesFolder(QFileInfo(page.absolutePath()));
    if (imagesFolder.filePath().isEmpty())
        return false;
    // The lambda holds the canvas by reference, which is enough because writeSimpleMap calls it
    // before returning and does not keep it. A null back picture still gives a page, just no
    // picture file.
    return writeSimpleMap(
        page, imagesFolder, [&canvas](QStringView picturePath) { return simpleMapPage(canvas, picturePath); },
        canvas.GetBackPicture(), type, quality, preview);
}

// The canvas is not const here because effectsMapPage gives an unnamed map a name. writeEffectsMap
// runs the lambda before it writes any file, since building the page is what fills the list of
// pictures.
bool ExportCSS(DrawingCanvas& canvas, const QFileInfo& page, int32_t type, int32_t quality, bool preview)
{
    if (page.filePath().isEmpty())
        return false;
    const QFileInfo imagesFolder = CreateImagesFolder(QFileInfo(page.absolutePath()));
    if (imagesFolder.filePath().isEmpty())
        return false;
    return writeEffectsMap(
        page, imagesFolder,
        [&canvas](QList<std::shared_ptr<Picture>>& pictures, const std::function<QString(qsizetype)>& pathOf) {
            return effectsMapPage(canvas, pictures, pathOf);
        },
        type, quality, preview);
}

bool Preview(DrawingCanvas& canvas)
{
    const QFileInfo page = PreviewFolder::pageFile();
    if (page.filePath().isEmpty()) {
        // Reported here because both exports return false without a message when the page path is
        // empty.
        showCantWrite();
        return false;
    }
    const int32_t type = Settings::Save_Image_Type.value();
    bool written = false;
    // Any kind other than 0 or 1 runs no export, so written stays false and the preview window is
    // left alone.
    if (canvas.imageMapType() == 0)
        written = ExportHTML(canvas, page, type, 100, true);
    else if (canvas.imageMapType() == 1)
        written = ExportCSS(canvas, page, type, 100, true);
    // A page that was not written would show nothing or an older preview.
    if (PagePreview* previewWindow = Service<PagePreview>::find(); written && previewWindow)
        previewWindow->ShowMe(page);
    // Tells only whether the page was written; it is true even when no preview window is
    // registered to show it.
    return written;
}

QString ShowExportWindow(DrawingCanvas& canvas, QWidget* documentWindow, const QString& startFolder)
{
    const QString refusal = Localization::kCantExport() + PageTemplate::kEndOfLine + PageTemplate::kEndOfLine;
    // The name is checked first, so a map lacking both name and picture gets only the message
    // about the name.
    if (canvas.GetName().isEmpty()) {
        Seams::dialogs().warningBox(refusal + Localization::kCantExportNoname());
        FloatingWindows& floating = Service<FloatingWindows>::get();
        floating.SetOwner(documentWindow);
        floating.SelectTab(FloatingWindows::kMapTab);
        return QString();
    }
    if (!canvas.GetBackPicture()) {
        Seams::dialogs().warningBox(refusal + Localization::kCantExportNoPicture());
        return QString();
    }
    WNDExport sheet(documentWindow);
    if (sheet.SHowMe(canvas.imageMapType()) != QDialog::Accepted)
        return QString();
    return Event_Export(canvas, documentWindow, sheet.options(), startFolder);
}

QString Event_Export(
    DrawingCanvas& canvas, QWidget* documentWindow, const ExportOptions& options, const QString& startFolder)
{
    FileRequest request;
    request.prompt = Localization::kSelectExportFolder();
    request.suggestedName = QStringLiteral("index.html");
    request.initialFolder = startFolder;
    request.parent = documentWindow;
    const QString path = Seams::dialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return QString();
    const QFileInfo page(path);
    // The sheet has just kept the same choice as options.pictureType.
    const int32_t type = Settings::Save_Image_Type.value();
    bool written = false;
    // The kind comes from the options, not from canvas.imageMapType() as in Preview, so a choice
    // made in the sheet decides.
    if (options.mapKind == 0)
        written = ExportHTML(canvas, page, type, options.quality);
    else if (options.mapKind == 1)
        written = ExportCSS(canvas, page, type, options.quality, false);
    // A failed export has said why; revealing an older page of that name would contradict it.
    if (written && options.reveal)
        Service<PageRevealer>::get().reveal(page);
    // Returned after a failed export too: /site/index.html gives /site either way. A caller can
    // take only the empty string as a sign, that of a cancelled dialog, and not a folder as proof
    // of success.
    return page.absolutePath();
}

}
