// Reading and writing the document's file: a project file (the "root" element with the program's version,
// holding the map) or, for a document opened from an HTML page, that page with its map replaced, wherever
// it is saved, and a new background written beside it under a name of its own.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/DrawingCanvas.h"
#include "controls/GradientCanvas.h"
#include "core/FileCommands.h"
#include "core/HtmlText.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/Settings.h"
#include "core/kCommonStrings.h"
#include "docwindow/MapFileType.h"
#include "framework/Logging.h"
#include "framework/Picture.h"
#include "framework/RegularFile.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "mapio/HTMLPage.h"
#include "mapio/MapExport.h"
#include "mapio/PageFiles.h"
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

// A background the page does not show yet, written beside it under a name of its own.
struct PagePicture {
    PageSaveBack::NewPicture address;
    QString path; // the file, removed again when the page cannot be written
    QString name;
};

// Writes the background beside the page when the page does not show it yet (else `written` stays empty).
// False, the user told why, when it could not be written.
bool writeNewPicture(const QFileInfo& page, const std::shared_ptr<Picture>& background,
    const std::shared_ptr<Picture>& shown, std::optional<PagePicture>& written)
{
    written.reset();
    if (!background || background == shown)
        return true;
    const QFileInfo imagesFolder = MapExport::CreateImagesFolder(QFileInfo(page.absolutePath()));
    if (imagesFolder.filePath().isEmpty())
        return false;
    // Never a name another page's picture (or anything else) has: pages in one folder keep their own.
    const QDir folder(imagesFolder.absoluteFilePath());
    const int32_t type = exportPictureType();
    const std::optional<QString> name
        = PageFiles::claimPictureName(folder, page.fileName(), MapExport::pictureExtension(type));
    if (!name) {
        MapExport::showCantWrite();
        return false;
    }
    const QString path = folder.filePath(*name);
    if (!MapExport::savePicture(*background, path, type, exportQuality())) {
        QFile::remove(path);
        MapExport::showCantWrite();
        return false;
    }
    written = PagePicture { { PageFiles::relativeAddress({ imagesFolder.fileName() }, *name), background->Width(),
                                background->Height() },
        path, *name };
    return true;
}

QString kPageLostMap(const QString& name)
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kPageLostMap"),
        QStringLiteral("The page \"^0\" no longer holds an image map."))
        .replace(QStringLiteral("^0"), name);
}

}

QString WNDDrawWindow::DocumentTypeString()
{
    return Localization::kUntitledMap();
}

void WNDDrawWindow::SetupSaveDialog(FileRequest& dialog)
{
    dialog.initialFolder = workFolder(false);
    // A file without an extension is known only by its codes, which copies lose.
    if (FileCommands::ExtractExtension(dialog.suggestedName).isEmpty())
        dialog.suggestedName += QLatin1Char('.') + MapFileType::kProjectExtension;
    dialog.filters = QStringList { MapFileType::kProjectFilter() };
    if (DrawingCanvas1->htmlMapOpened())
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
    if (DrawingCanvas1->imageMapType() == 1) {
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
        if (DrawingCanvas1->htmlMapOpened()) {
            if (FileCommands::ExtractExtension(file.fileName())
                    .compare(MapFileType::kProjectExtension, Qt::CaseInsensitive)
                != 0) {
                if (mPageOrigin && mPageOrigin->path == file.absoluteFilePath())
                    return savePageBack(file);
                return savePageAs(file);
            }
            if (!saveProjectFile(file))
                return false;
            DrawingCanvas1->setHtmlMapOpened(false);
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
    // The page as it is now: what another program wrote outside the map since it was read must survive.
    // When the page no longer holds a map there is nowhere to put ours, and writing the page as it was
    // would throw the other program's work away.
    const QFileInfo onDisk(file.absoluteFilePath());
    const std::optional<QByteArray> page
        = RegularFile::read(onDisk.absoluteFilePath(), RegularFile::kDocumentLimit, nullptr);
    if (!page || !PageSaveBack::findMap(*page)) {
        MessageRequest request;
        request.message = kPageLostMap(file.fileName());
        request.explanation = LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDDrawWindow.kPageLostMapExpl"),
            QStringLiteral("Another program has changed, moved or removed it since it was opened, so the map has no "
                           "place in it. Nothing was written; save the map under another name to keep it."));
        request.icon = MessageRequest::Caution;
        request.actionCaption = QLatin1Char('&') + kCommonStrings::kSaveAs();
        request.cancelVisible = true;
        request.parent = this;
        if (Seams::dialogs().showMessage(request) == MessageAnswer::Action)
            SaveElsewhere();
        return false;
    }
    if (onDisk.size() != mPageOrigin->size || onDisk.lastModified() != mPageOrigin->modified) {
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

    std::optional<PagePicture> picture;
    if (!writeNewPicture(onDisk, DrawingCanvas1->GetBackPicture(), mPageOrigin->picture, picture))
        return false;
    const std::optional<PageSaveBack::Saved> saved = PageSaveBack::saveMap(*page, DrawingCanvas1->htmlMapOrigin(),
        DrawingCanvas1->PageMapNow(), picture ? std::optional(picture->address) : std::nullopt);
    if (!saved || !WriteDocumentFile(file, saved->page)) {
        if (picture)
            QFile::remove(picture->path);
        return false;
    }
    DrawingCanvas1->setHtmlMapOrigin(saved->origin);
    rememberPage(file, saved->page);
    if (picture)
        DrawingCanvas1->setHtmlPictureName(picture->name);
    return true;
}

bool WNDDrawWindow::savePageAs(const QFileInfo& file)
{
    if (!QFileInfo(file.absolutePath()).isDir()) {
        ReportWriteFailure(file, qt_error_string(ENOENT));
        return false;
    }
    // The page that was opened, with the edited map: every other byte is the page's. The img's address is
    // made to name the same picture from the new folder, unless a new picture is written beside the page.
    std::optional<QByteArray> bytes;
    std::optional<PageSaveBack::MapOrigin> origin;
    std::optional<PagePicture> picture;
    if (mPageOrigin) {
        if (!writeNewPicture(
                QFileInfo(file.absoluteFilePath()), DrawingCanvas1->GetBackPicture(), mPageOrigin->picture, picture))
            return false;
        if (const std::optional<PageSaveBack::Saved> saved
            = PageSaveBack::saveMap(mPageOrigin->bytes, DrawingCanvas1->htmlMapOrigin(), DrawingCanvas1->PageMapNow(),
                picture ? std::optional(picture->address) : std::nullopt)) {
            bytes = picture ? saved->page
                            : PageFiles::movePictureAddresses(saved->page, QFileInfo(mPageOrigin->path).absolutePath(),
                                QFileInfo(file.absoluteFilePath()).absolutePath());
            origin = saved->origin;
        }
    }
    if (!bytes) {
        if (picture)
            QFile::remove(picture->path);
        // No page to start from: a page of its own, as the simple export writes it.
        const int32_t type = exportPictureType();
        if (!MapExport::ExportHTML(*DrawingCanvas1, file, type, exportQuality()))
            return false;
        QFile written(file.absoluteFilePath());
        if (written.open(QIODevice::ReadOnly)) {
            const QByteArray page = written.readAll();
            DrawingCanvas1->setHtmlMapOrigin(PageSaveBack::originOf(page, DrawingCanvas1->PageMapNow()));
            rememberPage(file, page);
        }
        DrawingCanvas1->setHtmlPictureName(QStringLiteral("zuno_css_imagemap.") + MapExport::pictureExtension(type));
        return true;
    }
    if (!WriteDocumentFile(file, *bytes)) {
        if (picture)
            QFile::remove(picture->path);
        return false;
    }
    DrawingCanvas1->setHtmlMapOrigin(*origin);
    rememberPage(file, *bytes);
    if (picture)
        DrawingCanvas1->setHtmlPictureName(picture->name);
    return true;
}
