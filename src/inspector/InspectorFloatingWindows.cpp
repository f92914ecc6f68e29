// The inspector behind the lower floors' interface, and the sheets' putting aside of the floating windows.
#include "inspector/InspectorFloatingWindows.h"

#include "controls/tabs/Tabs.h"
#include "docwindow/WNDDrawWindow.h"
#include "inspector/WNDInspector.h"

// Passes the calls of the FloatingWindows interface on to the inspector and puts the floating
// windows aside for a sheet. Results of existing() are tested for null, those of instance() are
// used directly. hideAll() starts its list afresh and showAll() uses it up, so the two have to
// alternate.
bool InspectorFloatingWindows::InspectorOpen() const
{
    return WNDInspector::InspectorOpen();
}

void InspectorFloatingWindows::SetOwner(QWidget* documentWindow)
{
    // A null window, or one that is not a WNDDrawWindow, casts to null and is passed on as no
    // owner.
    WNDInspector::instance()->SetOwner(qobject_cast<WNDDrawWindow*>(documentWindow));
}

void InspectorFloatingWindows::LoadShape(const std::shared_ptr<sItem>& shape)
{
    WNDInspector::instance()->LoadShape(shape);
}

void InspectorFloatingWindows::SelectTab(int32_t index)
{
    WNDInspector::instance()->Tabs1->SelectTab(index, true);
}

void InspectorFloatingWindows::FlushPendingEdit()
{
    if (WNDInspector* inspector = WNDInspector::existing())
        inspector->flushPendingEdit();
}

bool InspectorFloatingWindows::HasPendingEdit(const QWidget* documentWindow) const
{
    const WNDInspector* inspector = WNDInspector::existing();
    return inspector && inspector->hasPendingEditFor(documentWindow);
}

void InspectorFloatingWindows::hideAll()
{
    mHiddenForSheet.clear();
    for (QWidget* window : windows()) {
        if (window && window->isVisible()) {
            window->hide();
            mHiddenForSheet.append(window);
        }
    }
}

void InspectorFloatingWindows::showAll()
{
    // A window destroyed while the sheet was up, as the inspector is on closing, has turned its
    // QPointer null and is skipped.
    for (const QPointer<QWidget>& window : std::as_const(mHiddenForSheet)) {
        if (window)
            window->show();
    }
    mHiddenForSheet.clear();
}

QList<QWidget*> InspectorFloatingWindows::windows() const
{
    return { WNDInspector::existing() };
}
