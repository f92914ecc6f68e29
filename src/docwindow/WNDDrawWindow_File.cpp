// Reading and writing the document's file: a project file (the "root" element with the program's version,
// holding the map) or, for a document opened from an HTML page, that page written afresh.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/DrawingCanvas.h"
#include "controls/GradientCanvas.h"
#include "core/FileCommands.h"
#include "core/Localization.h"
#include "docwindow/MapFileType.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "mapio/HTMLPage.h"
#include "mapio/MapExport.h"
#include "platform/FileTypeCodes.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {

// The program's long version, written into every project file; readers never look at it.
QString longVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return QCoreApplication::applicationName() + (version.isEmpty() ? QString() : QLatin1Char(' ') + version);
}

}

QString WNDDrawWindow::DocumentTypeString()
{
    return Localization::kUntitledMap();
}

void WNDDrawWindow::SetupSaveDialog(FileRequest& dialog)
{
    dialog.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void WNDDrawWindow::FileLoaded(const QFileInfo&)
{
    show();
}

bool WNDDrawWindow::RestoreFile(const QFileInfo& file, QString&)
{
    try {
        QFile stream(file.filePath());
        if (!stream.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = stream.readAll();
        if (stream.error() != QFileDevice::NoError)
            return false;
        stream.close();

        beginOpening();
        const auto opened = qScopeGuard([this] { endOpening(); });
        const QString extension = FileCommands::Extension(file);
        if (extension.compare(MapFileType::kProjectExtension, Qt::CaseInsensitive) == 0
            || FileTypeCodes::type(file.filePath()).compare(MapFileType::kProjectType, Qt::CaseInsensitive) == 0) {
            if (!readProjectFile(bytes))
                return false;
            setModified(false);
            return true;
        }
        if (extension.compare(MapFileType::kPageExtension, Qt::CaseInsensitive) == 0) {
            // Not UTF-8 alone: pages we export ourselves are ISO-8859-1, and their letters must survive.
            if (!DrawingCanvas1->LoadHTML(HTMLPage::decode(bytes), file))
                return false;
            setModified(false);
            return true;
        }
        return false;
    } catch (std::exception&) {
        // Malformed XML, a map the canvas cannot read, a failed file operation: the caller shows the
        // open-failure dialog.
        return false;
    }
}

bool WNDDrawWindow::readProjectFile(const QByteArray& bytes)
{
    if (!DrawingCanvas1->LoadProjectFileText(QString::fromUtf8(bytes)))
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
                if (MapExport::GetHTMLToExport(*DrawingCanvas1, file, DrawingCanvas1->MyHTMLPicName))
                    return true;
                // A save that silently did nothing would look like a save.
                Seams::dialogs().beep();
                Seams::dialogs().msgBox(QStringLiteral("Unable to write to file: ") + file.fileName());
                return false;
            }
            if (!saveProjectFile(file))
                return false;
            DrawingCanvas1->HTMLMapOpened = false;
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
