// The one way the inspector changes a document: the map settings go straight into the bound canvas, and the
// shape's values travel in a carrier shape to the canvas, which records them as one "Update Properties" step.
#include "inspector/WNDInspector.h"

#include "canvas/DrawingCanvas.h"
#include "docwindow/WNDDrawWindow.h"
#include "inspector/InspectorFields.h"
#include "shapes/sItem.h"

#include <QLineEdit>

void WNDInspector::UpdateOwner()
{
    // A closed document is no longer bound: nothing is written.
    WNDDrawWindow* owner = OwnerWindow();
    if (!owner)
        return;
    DrawingCanvas* canvas = owner->canvas();
    const QString name = canvas->GetName();
    const QString link = canvas->GetDefaultLink();
    const QString folder = canvas->GetWebSiteDirectory();
    canvas->SetName(TxtMapName->text());
    canvas->SetDefaultLink(txtDefaultLink->text());
    canvas->SetDefaultDirectory(mMySiteFolder);
    // The map's own settings are not in the undo history: undoing back to the last save must not hide them.
    if (canvas->GetName() != name || canvas->GetDefaultLink() != link || canvas->GetWebSiteDirectory() != folder)
        owner->ChangedOutsideHistory();
    else
        owner->setModified(true);

    // The emptied controls of the empty state never reach a shape, nor do the values of a shape that has left
    // this canvas (another document's, or one removed since it was loaded).
    // The listed shape is looked up by id: an undone removal lists a copy of the shape that was shown.
    const std::shared_ptr<sItem> target = mShownShape ? canvas->GetShape(mShownShape.get()) : nullptr;
    if (!target)
        return;
    auto carrier = std::make_shared<sItem>();
    InspectorFields::read(*this, *carrier);
    canvas->UpdateShape(carrier, target, false);
}
