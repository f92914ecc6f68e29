// The zoom label under the canvas, which pops up the View > Zoom levels and carries the chosen one out
// through the menu handler, and the hidden zoom button with its own rows of the same levels.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/CNVZoomButton.h"
#include "canvas/DrawingCanvas.h"
#include "docwindow/ZoomLevels.h"
#include "framework/MenuModel.h"
#include "framework/Seams.h"
#include "framework/Services.h"

#include <QMenu>
#include <QPushButton>

void WNDDrawWindow::ZoomToLevel(const QString& level)
{
    DrawingCanvas1->Zoom(ZoomLevels::factor(level));
    BBZoom->setCaption(level);
    CreateRulers();
}

bool WNDDrawWindow::BBZoom_MouseDown(int32_t, int32_t)
{
    const QStringList levels = ZoomLevels::levels();
    QList<MenuEntry> entries;
    for (const QString& level : levels) {
        MenuEntry entry;
        entry.text = level;
        entry.checked = ZoomLevels::factor(level) == DrawingCanvas1->zoom();
        entries << entry;
    }
    // 5 pixels below the label's bottom-left corner, wherever the label has moved to.
    const QPoint at = BBZoom->mapToGlobal(QPoint(0, BBZoom->height() + 5));
    const int chosen = Seams::dialogs().popupMenu(entries, at);
    if (chosen < 0 || chosen >= levels.size())
        return true;
    // The chosen level is carried out as if chosen from View > Zoom, by the same menu handler.
    MenuModel& menus = Service<MenuModel>::get();
    MenuItem* item = menus.Child(QStringLiteral("ViewZoomOption"), chosen);
    if (item && menus.frontWindow() == window())
        menus.dispatch(item);
    else
        menuHandlers().invoke(QStringLiteral("ViewZoomOption"), chosen);
    return true;
}

void WNDDrawWindow::BBZoom1_Open()
{
    auto* menu = new QMenu(BBZoom1);
    for (const QString& level : ZoomLevels::levels()) {
        QAction* row = menu->addAction(level);
        row->setCheckable(true);
        const int index = int(menu->actions().size()) - 1;
        connect(row, &QAction::triggered, this, [this, index] { BBZoom1_Action(index); });
    }
    menu->actions().at(3)->setChecked(true);
    BBZoom1->setMenu(menu);
}

void WNDDrawWindow::BBZoom1_Action(int32_t row)
{
    const QStringList levels = ZoomLevels::levels();
    if (row < 0 || row >= levels.size())
        return;
    BBZoom1->setText(levels[row]);
    DrawingCanvas1->Zoom(ZoomLevels::factor(levels[row]));
    CreateRulers();
}
