// The export request: the options the export sheet hands over drive the save dialog, the exporter of the
// chosen map kind and the reveal.
#include "docwindow/WNDDrawWindow.h"

#include "mapio/MapExport.h"
#include "mapio/WNDExport.h"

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
    MapExport::Event_Export(*DrawingCanvas1, this, chosen);
}

void WNDDrawWindow::ShowExportWindow()
{
    CommitPendingEdits();
    MapExport::ShowExportWindow(*DrawingCanvas1, this);
}
