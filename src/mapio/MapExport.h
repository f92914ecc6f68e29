// Writing a map to disk as a web page: the images folder beside the page, the picture files, the simple
// map page and the effects map page with their style sheet, the preview, and the export entry with its
// options sheet. The document window forwards its export commands here.
#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class DrawingCanvas;
class PagePreview;
class Picture;
class QWidget;
struct ExportOptions;

namespace MapExport {

// Picture type codes of the export options and the Save_Image_Type preference. Any other code is
// written as JPEG under "jpg": the preference is outside input and no other writer exists.
constexpr int32_t kPictureJPEG = 0;
constexpr int32_t kPicturePNG = 1;

// "png" for kPicturePNG, else "jpg".
QString pictureExtension(int32_t type);

// Writes the picture as PNG (type kPicturePNG, quality ignored) or JPEG at the quality (0 to 100); the
// file is replaced whole or left as it was. False when it could not be written.
bool savePicture(const Picture& picture, const QString& path, int32_t type, int32_t quality);

// "images", or "assets" while the Rapidweaver_Compatible preference is set.
QString imagesFolderName();

// The images folder inside the folder that holds the page, created when missing. Nothing (an empty
// QFileInfo) when there is no folder or the images folder cannot be had; the user has been told why.
QFileInfo CreateImagesFolder(const QFileInfo& pageFolder);

// Writes the page file's bytes, replacing the file whole or not at all.
bool writePage(const QFileInfo& page, const QByteArray& bytes, QString* errorText = nullptr);

// The message for a page or picture that could not be written.
void showCantWrite();

// The page of a simple map, given the path of its picture.
using SimplePage = std::function<QByteArray(QStringView picturePath)>;

// The simple export once the images folder is there: writes the picture (when there is one) as
// "zuno_css_imagemap." + extension, or in a preview under a free random number as the effects preview
// does, then the page. A picture or page that cannot be written is reported and leaves no page; false then.
bool writeSimpleMap(const QFileInfo& page, const QFileInfo& imagesFolder, const SimplePage& pageFor,
    const std::shared_ptr<Picture>& picture, int32_t type, int32_t quality, bool preview = false);

// The page of an effects map: appends its pictures to the list, the background first, and puts pathOf(k)
// in place of the k-th picture's placeholder.
using EffectsPage = std::function<QByteArray(
    QList<std::shared_ptr<Picture>>& pictures, const std::function<QString(qsizetype)>& pathOf)>;

// The effects export once the images folder is there: makes the page, then writes each of its pictures
// (entry k as "zuno_css_imagemap<k>.<ext>", or under a free random number in a preview, the path that
// entry's placeholder was given), then the page, all under temporary names; only when every one is written
// do they take their names, the page last. A file of the same name that a picture replaces then goes to the
// trash (a beep when it cannot); a preview never touches the trash. A picture or page that cannot be
// written is reported and leaves the earlier page and pictures as they were (no page when there was none);
// false then.
bool writeEffectsMap(const QFileInfo& page, const QFileInfo& imagesFolder, const EffectsPage& pageFor, int32_t type,
    int32_t quality, bool preview);

// ---- The document window's export operations over its canvas (MapExport_Document.cpp) ----

// Writes the simple map page of the canvas with the given picture file name in the images folder, writing
// no picture and making no folder (an opened HTML document being saved). False when the page could not be
// written (errorText, when given, gets the file system's explanation); nothing is shown.
bool GetHTMLToExport(
    const DrawingCanvas& canvas, const QFileInfo& page, const QString& pictureName, QString* errorText = nullptr);

// The simple map export: the images folder, the background picture (when there is one) and the page
// (preview: a fresh picture name). Failures are shown; true when the page was written.
bool ExportHTML(
    const DrawingCanvas& canvas, const QFileInfo& page, int32_t type, int32_t quality, bool preview = false);

// The effects map export (preview: random picture numbers, no trash). Failures are shown; true when the
// page was written.
bool ExportCSS(DrawingCanvas& canvas, const QFileInfo& page, int32_t type, int32_t quality, bool preview);

// Writes the map, of its kind, as "zuno_index.html" in the private preview folder (pictures as the last
// export chose, quality 100) and shows it in the preview window. False, showing nothing, when no page was
// written (an unknown map kind included).
bool Preview(DrawingCanvas& canvas);

// File > Export: refuses a map without name (then the inspector shows the Map tab) or picture, else runs
// the options sheet on the document window and, after Next, Event_Export. Gives what Event_Export gives.
QString ShowExportWindow(DrawingCanvas& canvas, QWidget* documentWindow, const QString& startFolder = QString());

// Asks for the page file (the dialog starts in startFolder; "" leaves that to the dialog), runs the export
// of the chosen kind and, when asked and the page was written, reveals it. Gives the folder of the page
// chosen, "" when the dialog was cancelled.
QString Event_Export(DrawingCanvas& canvas, QWidget* documentWindow, const ExportOptions& options,
    const QString& startFolder = QString());

}
