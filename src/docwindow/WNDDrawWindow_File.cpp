// Reading and writing the document's file: a project file (the "root" element with the program's version,
// holding the map) or, for a document opened from an HTML page, that page with its map replaced.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/DrawingCanvas.h"
#include "controls/GradientCanvas.h"
#include "core/FileCommands.h"
#include "core/HtmlText.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/Settings.h"
#include "docwindow/MapFileType.h"
#include "framework/Logging.h"
#include "framework/Picture.h"
#include "framework/RegularFile.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "mapio/HTMLPage.h"
#include "mapio/MapExport.h"
#include "mapio/PageSaveBack.h"
#include "platform/FileTypeCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>

namespace {

// The program's long version, written into every project file; readers never look at it.
QString longVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return QCoreApplication::applicationName() + (version.isEmpty() ? QString() : QLatin1Char(' ') + version);
}

// A file whose name and codes say nothing is taken by its content: a project's document element is "root".
bool looksLikeProject(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == QLatin1String("root");
    }
    return false;
}

// Pictures a save writes beside a page are of the kind and quality the export sheet last chose.
int32_t exportPictureType()
{
    return Settings::Save_Image_Type.value();
}

int32_t exportQuality()
{
    const int32_t index = Settings::Save_Image_Quality.value();
    return (std::clamp(index, 0, 3) + 1) * 25;
}

QString kPageChanged(const QString& name)
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kPageChanged"),
        QStringLiteral("The page \"^0\" has been changed by another program since it was opened. Do you want to "
                       "save over it?"))
        .replace(QStringLiteral("^0"), name);
}

}

QString WNDDrawWindow::DocumentTypeString()
{
    return Localization::kUntitledMap();
}

void WNDDrawWindow::SetupSaveDialog(FileRequest& dialog)
{
    dialog.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A file without an extension is known only by its codes, which copies lose.
    if (FileCommands::ExtractExtension(dialog.suggestedName).isEmpty())
        dialog.suggestedName += QLatin1Char('.') + MapFileType::kProjectExtension;
    dialog.filters = QStringList { MapFileType::kProjectFilter() };
    if (DrawingCanvas1->HTMLMapOpened)
        dialog.filters.prepend(MapFileType::kPageFilter());
}

void WNDDrawWindow::FileLoaded(const QFileInfo&)
{
    show();
}

bool WNDDrawWindow::RestoreFile(const QFileInfo& file, QString& errorText)
{
    // The reason goes into the open-failure dialog, the one message of a failed open. A file that could not
    // be read says only why; a file that was read but not understood gets the word about its format too.
    const auto notUnderstood = [&errorText, &file](const QString& why) {
        qCDebug(lcDocWindow) << "not opened:" << file.filePath() << why;
        errorText = why.isEmpty() ? QString() : MDGlobals::kErrorOnOpenExpl() + QStringLiteral("\n\n") + why;
        return false;
    };
    try {
        // Never read blindly: a pipe would block the open and a device would fill the memory.
        const std::optional<QByteArray> bytes
            = RegularFile::read(file.filePath(), RegularFile::kDocumentLimit, &errorText);
        if (!bytes)
            return false;

        QString failure;
        beginOpening();
        const auto opened = qScopeGuard([this] { endOpening(); });
        const QString extension = FileCommands::Extension(file);
        const bool project = extension.compare(MapFileType::kProjectExtension, Qt::CaseInsensitive) == 0
            || FileTypeCodes::type(file.filePath()).compare(MapFileType::kProjectType, Qt::CaseInsensitive) == 0;
        const bool known = project || MapFileType::isPageExtension(extension);
        if (project || (!known && looksLikeProject(*bytes))) {
            if (!readProjectFile(*bytes, failure))
                return notUnderstood(failure);
            setModified(false);
            return true;
        }
        // Not UTF-8 alone: pages we export ourselves are ISO-8859-1, and their letters must survive.
        const QString text = HTMLPage::decode(*bytes);
        if (known || HTMLPage::isHTMLPage(text)) {
            if (!DrawingCanvas1->LoadHTML(text, file, &failure))
                return notUnderstood(failure);
            rememberPage(file, *bytes);
            setModified(false);
            return true;
        }
        return false;
    } catch (RuntimeException& error) {
        // Malformed XML, a map the canvas cannot read, a failed file operation.
        return notUnderstood(error.Message());
    } catch (std::exception& error) {
        return notUnderstood(QString::fromLocal8Bit(error.what()));
    }
}

bool WNDDrawWindow::readProjectFile(const QByteArray& bytes, QString& failure)
{
    if (!DrawingCanvas1->LoadProjectFileText(QString::fromUtf8(bytes), &failure))
        return false;
    if (DrawingCanvas1->ImageMapType == 1) {
        // Shown as loaded: no tip, no mark, and the canvas keeps the kind it read.
        GradientCanvas1->setValue(kEffectsMapButton, true);
        GradientCanvas1->setValue(kSimpleMapButton, false);
        GradientCanvas1->Redraw();
    }
    return true;
}

bool WNDDrawWindow::SaveFile(const QFileInfo& file)
{
    try {
        // A page opened for editing is written back as a page, unless the user saves it under a project
        // name: then it becomes a project from here on.
        if (DrawingCanvas1->HTMLMapOpened) {
            if (FileCommands::ExtractExtension(file.fileName())
                    .compare(MapFileType::kProjectExtension, Qt::CaseInsensitive)
                != 0) {
                if (mPageOrigin && mPageOrigin->path == file.absoluteFilePath())
                    return savePageBack(file);
                return savePageAs(file);
            }
            if (!saveProjectFile(file))
                return false;
            DrawingCanvas1->HTMLMapOpened = false;
            mPageOrigin.reset();
            return true;
        }
        return saveProjectFile(file);
    } catch (RuntimeException& error) {
        Seams::dialogs().msgBox(error.Message());
        return false;
    } catch (std::exception& error) {
        Seams::dialogs().msgBox(QString::fromUtf8(error.what()));
        return false;
    }
}

QByteArray WNDDrawWindow::projectFileBytes() const
{
    return DrawingCanvas1->ProjectFileText(longVersion()).toUtf8();
}

bool WNDDrawWindow::saveProjectFile(const QFileInfo& file)
{
    if (!WriteDocumentFile(file, projectFileBytes()))
        return false;
    // Where the file system keeps no codes the extension alone tells the file's kind.
    FileTypeCodes::write(file.filePath(), MapFileType::kProjectType, MapFileType::kProjectCreator);
    return true;
}

void WNDDrawWindow::rememberPage(const QFileInfo& file, const QByteArray& bytes)
{
    const QFileInfo now(file.absoluteFilePath());
    mPageOrigin = PageOrigin { now.absoluteFilePath(), bytes, now.size(), now.lastModified(),
        DrawingCanvas1->GetBackPicture() };
}

bool WNDDrawWindow::savePageBack(const QFileInfo& file)
{
    const QFileInfo onDisk(file.absoluteFilePath());
    if (onDisk.exists() && (onDisk.size() != mPageOrigin->size || onDisk.lastModified() != mPageOrigin->modified)) {
        MessageRequest request;
        request.message = kPageChanged(file.fileName());
        request.explanation = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kPageChangedExpl"),
            QStringLiteral("Only the page's image map is replaced; the rest of the page is kept as it is now."));
        request.icon = MessageRequest::Caution;
        request.actionCaption = QLatin1Char('&') + MDGlobals::kSave();
        request.cancelVisible = true;
        request.parent = this;
        if (Seams::dialogs().showMessage(request) != MessageAnswer::Action)
            return false;
    }
    // The page as it is now, so that edits made elsewhere outside its map survive; the page as it was read
    // when it is gone or no longer holds a map.
    QByteArray page = mPageOrigin->bytes;
    if (const std::optional<QByteArray> bytes
        = RegularFile::read(onDisk.absoluteFilePath(), RegularFile::kDocumentLimit, nullptr);
        bytes && PageSaveBack::findMap(*bytes))
        page = *bytes;

    std::optional<PageSaveBack::NewPicture> picture;
    const std::shared_ptr<Picture> background = DrawingCanvas1->GetBackPicture();
    QString pictureName;
    if (background && background != mPageOrigin->picture) {
        const QFileInfo imagesFolder = MapExport::CreateImagesFolder(QFileInfo(onDisk.absolutePath()));
        if (imagesFolder.filePath().isEmpty())
            return false;
        const int32_t type = exportPictureType();
        pictureName = QStringLiteral("zuno_css_imagemap.") + MapExport::pictureExtension(type);
        if (!MapExport::savePicture(
                *background, QDir(imagesFolder.absoluteFilePath()).filePath(pictureName), type, exportQuality())) {
            MapExport::showCantWrite();
            return false;
        }
        picture = PageSaveBack::NewPicture { HtmlText::encode(imagesFolder.fileName() + QLatin1Char('/') + pictureName),
            background->Width(), background->Height() };
    }

    const std::optional<PageSaveBack::Saved> saved
        = PageSaveBack::saveMap(page, DrawingCanvas1->HTMLMapOrigin, DrawingCanvas1->PageMapNow(), picture);
    if (!saved || !WriteDocumentFile(file, saved->page))
        return false;
    DrawingCanvas1->HTMLMapOrigin = saved->origin;
    rememberPage(file, saved->page);
    if (!pictureName.isEmpty())
        DrawingCanvas1->MyHTMLPicName = pictureName;
    return true;
}

bool WNDDrawWindow::savePageAs(const QFileInfo& file)
{
    // A page of its own, as the simple export writes it; it is then the page later saves write into.
    if (!QFileInfo(file.absolutePath()).isDir()) {
        ReportWriteFailure(file, qt_error_string(ENOENT));
        return false;
    }
    const int32_t type = exportPictureType();
    if (!MapExport::ExportHTML(*DrawingCanvas1, file, type, exportQuality()))
        return false;
    QFile written(file.absoluteFilePath());
    if (written.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = written.readAll();
        DrawingCanvas1->HTMLMapOrigin = PageSaveBack::originOf(bytes, DrawingCanvas1->PageMapNow());
        rememberPage(file, bytes);
    }
    DrawingCanvas1->MyHTMLPicName = QStringLiteral("zuno_css_imagemap.") + MapExport::pictureExtension(type);
    return true;
}
