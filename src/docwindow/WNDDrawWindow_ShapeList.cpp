// The shape list beside the canvas and the action bar under it: selecting, renaming, deleting and
// inspecting shapes from their rows, adding and deleting shapes from the bar's buttons, and the bar's grip,
// which is the splitter between the list column and the drawing area.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "controls/ActionBar.h"
#include "controls/GradientCanvas.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "core/Resources.h"
#include "docwindow/ListShapes.h"
#include "framework/KeyText.h"
#include "shapes/sItem.h"

#include <QPushButton>
#include <QScrollBar>

namespace {

const QString kAddShape = QStringLiteral("Add Shape");
const QString kDeleteShape = QStringLiteral("Delete Shape");

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::shared_ptr<ActionButton> newButton(const QString& identifier, const char* normal, const char* down)
{
    auto button = std::make_shared<ActionButton>();
    button->SetPicture(
        Resources::GetPicture(QLatin1String(normal)), Resources::GetPicture(QLatin1String(down)), nullptr);
    button->Identifier = identifier;
    return button;
}

}

void WNDDrawWindow::connectShapeList()
{
    ListShapes* list = LSTShapes;
    connect(list, &ListShapes::DoubleClick, this, &WNDDrawWindow::LSTShapes_DoubleClick);
    connect(list, &MegaListbox::Change, this, &WNDDrawWindow::LSTShapes_Change);
    connect(list, &MegaListbox::ListButtonAction, this, &WNDDrawWindow::LSTShapes_ListButtonAction);
    connect(list, &MegaListbox::CellAction, this, &WNDDrawWindow::LSTShapes_CellAction);
    list->SortColumn = [this](int column) { return LSTShapes_SortColumn(column); };
    list->DragReorderRows = [this](int position, int parent) { return LSTShapes_DragReorderRows(position, parent); };
    list->KeyDown = [this](const QString& key) { return LSTShapes_KeyDown(key); };
    list->MouseDown = [this](int x, int y) { return LSTShapes_MouseDown(x, y); };

    connect(ActionBar1, &ActionBar::Opened, this, &WNDDrawWindow::ActionBar1_Open);
    connect(ActionBar1, &ActionBar::ButtonAction, this, &WNDDrawWindow::ActionBar1_ButtonAction);
    connect(ActionBar1, &ActionBar::ControlsResized, this, &WNDDrawWindow::ActionBar1_ControlsResized);
}

// ---- the list

void WNDDrawWindow::LSTShapes_Change()
{
    DrawingCanvas1->SelectShape(LSTShapes->SelCount() == 1 ? LSTShapes->ListIndex() : -1);
}

bool WNDDrawWindow::LSTShapes_KeyDown(const QString& key)
{
    if (LSTShapes->SelCount() != 1 || key.size() != 1)
        return false;
    const char16_t code = key.at(0).unicode();
    if (code == KeyText::Backspace || code == KeyText::Delete) {
        // The canvas reports the removal; the list then selects the row that took its place.
        DrawingCanvas1->RemoveShape(LSTShapes->ListIndex());
        return true;
    }
    if (code == KeyText::Return || code == KeyText::Enter) {
        if (LSTShapes->ListIndex() > -1)
            LSTShapes->EditCell(LSTShapes->ListIndex(), 0);
        return true;
    }
    return false;
}

bool WNDDrawWindow::LSTShapes_MouseDown(int, int y)
{
    // The heading band: no sorting and no selection change.
    return y < ListShapes::kHeadingHeight;
}

void WNDDrawWindow::LSTShapes_ListButtonAction(const std::shared_ptr<cListButton>& button, int row)
{
    if (!button || !sameText(button->Tag.toString(), QStringLiteral("Edit")))
        return;
    // Not quiet: the change selects the row's shape on the canvas too.
    LSTShapes->setListIndex(row);
    FloatingWindows& floating = Service<FloatingWindows>::get();
    floating.SetOwner(this);
    floating.LoadShape(DrawingCanvas1->GetShape(row));
    floating.SelectTab(FloatingWindows::kBehaviorTab);
}

void WNDDrawWindow::LSTShapes_CellAction(int row, int)
{
    const std::shared_ptr<sItem> shape = DrawingCanvas1->GetShape(row);
    const QString text = LSTShapes->Cell(row, 0);
    // A change of letter case alone is no new name.
    if (shape && !sameText(text, shape->Name))
        DrawingCanvas1->RenameShape(shape, text);
}

void WNDDrawWindow::LSTShapes_DoubleClick()
{
    FloatingWindows& floating = Service<FloatingWindows>::get();
    floating.SetOwner(this);
    floating.LoadShape(DrawingCanvas1->GetSelectedShape());
}

bool WNDDrawWindow::LSTShapes_SortColumn(int)
{
    // The rows keep the canvas's drawing order.
    return true;
}

bool WNDDrawWindow::LSTShapes_DragReorderRows(int newPosition, int)
{
    DrawingCanvas1->SwapShape(LSTShapes->ListIndex(), newPosition);
    return false;
}

// ---- the action bar

void WNDDrawWindow::ActionBar1_Open()
{
    ActionBar1->AddButton(newButton(kAddShape, "AddNew.tiff", "AddNewPressed.tiff"));
    ActionBar1->AddButton(newButton(kDeleteShape, "Delete.tiff", "Delete_Pressed.tiff"));
    ActionBar1->SetResizerPic(Resources::GetPicture(QStringLiteral("SplitterHandle.tiff")));
    // The drawing area keeps its right edge; the left ruler moves with the list's edge; the list widens.
    ActionBar1->AddControl(GradientCanvas1, true, false);
    ActionBar1->AddControl(DrawingCanvas1, true, false);
    ActionBar1->AddControl(HScroll, true, false);
    ActionBar1->AddControl(topRuler, true, false);
    ActionBar1->AddControl(leftRuler, false, false);
    ActionBar1->AddControl(LSTShapes, false, false);
}

void WNDDrawWindow::ActionBar1_ButtonAction(const std::shared_ptr<ActionButton>& button)
{
    if (!button)
        return;
    if (sameText(button->Identifier, kAddShape)) {
        QString kind = DrawingCanvas1->GetCurrentTool();
        if (kind.isEmpty())
            kind = QStringLiteral("RECT");
        // 10 pixels in from the visible corner, of the kind's default size; the canvas's reports add the row.
        const std::shared_ptr<sItem> shape = DrawingCanvas1->CreateNewShape(kind, 10, 10, true, false);
        DrawingCanvas1->RefreshShape(shape);
    } else if (sameText(button->Identifier, kDeleteShape)) {
        DrawingCanvas1->RemoveShape(LSTShapes->ListIndex());
    }
}

void WNDDrawWindow::ActionBar1_ControlsResized(int32_t delta)
{
    DrawingCanvas1->SetBars();
    // The drawing area keeps its smallest width whatever the list's width.
    QWidget* area = content();
    area->setMinimumWidth(area->minimumWidth() + delta);
    if (area->width() < area->minimumWidth())
        resize(width() + area->minimumWidth() - area->width(), height());
    BBFill->move(leftRuler->x() - 1, BBFill->y());
    if (delta < 0) {
        // The top ruler grew: both engines are drawn again at their controls' sizes.
        if (topRuler->ruler())
            topRuler->ruler()->ChangeSize(topRuler->width(), topRuler->height());
        if (leftRuler->ruler())
            leftRuler->ruler()->ChangeSize(leftRuler->width(), leftRuler->height());
        topRuler->Redraw();
        leftRuler->Redraw();
    }
}
