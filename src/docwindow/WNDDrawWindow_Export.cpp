// The export request: the options the export sheet hands over drive the save dialog, the exporter of the
// chosen map kind and the reveal; and where this window's choosers of a file to write start.
#include "docwindow/WNDDrawWindow.h"

#include "mapio/MapExport.h"
#include "mapio/WNDExport.h"

#include <QStandardPaths>

void WNDDrawWindow::Export(const QVariantList& options)
{
    // Only the sheet's own four-element list is read; anything else exports nothing of a kind it names.
    ExportOptions chosen;
    chosen.mapKind = 0;
    chosen.quality = 0;
    chosen.reveal = false;
    if (options.size() == 4) {
        chosen.mapKind = options[0].toInt();
        chosen.pictureType = options[1].toInt();
        chosen.quality = options[2].toInt();
        chosen.reveal = options[3].toBool();
    }
    const QString folder = MapExport::Event_Export(*DrawingCanvas1, this, chosen, workFolder(true));
    if (!folder.isEmpty())
        mExportFolder = folder;
}

void WNDDrawWindow::ShowExportWindow()
{
    CommitPendingEdits();
    const QString folder = MapExport::ShowExportWindow(*DrawingCanvas1, this, workFolder(true));
    if (!folder.isEmpty())
        mExportFolder = folder;
}

QString WNDDrawWindow::workFolder(bool forExport) const
{
    const QString documentFolder = File().filePath().isEmpty() ? QString() : File().absolutePath();
    const QStringList candidates
        = forExport ? QStringList { mExportFolder, documentFolder } : QStringList { documentFolder, mExportFolder };
    // A folder removed since is no place to start: the dialog would fall back to the working directory.
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
