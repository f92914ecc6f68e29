// The window's menu handlers, bound by item name, its layer of the menu enabling, and its tool bar. Every
// handler acts on this window and its own canvas; the menu model runs them while the window is in front.
#include "docwindow/WNDDrawWindow.h"

#include "canvas/CNVZoomButton.h"
#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "controls/GradientCanvas.h"
#include "core/Localization.h"
#include "core/Resources.h"
#include "core/kCommonStrings.h"
#include "docframe/MultipleDocumentApplication.h"
#include "docwindow/ListShapes.h"
#include "docwindow/MainToolbar.h"
#include "docwindow/ZoomLevels.h"
#include "framework/MenuModel.h"
#include "framework/Picture.h"
#include "framework/Services.h"
#include "mapio/MapExport.h"
#include "shapes/sItem.h"
#include "shapes/sRectangle.h"

#include <QAction>
#include <QPixmap>
#include <array>

namespace {

// A negative index looks the item up by name alone; zero or more picks one of several items that
// share a name, as with "ToolsToolItem" and "ViewZoomOption". The result can be null, so callers
// test it before use.
MenuItem* menuItem(const QString& name, int32_t index = -1)
{
    const MenuModel& menus = Service<MenuModel>::get();
    return index < 0 ? menus.Child(name) : menus.Child(name, index);
}

// Does nothing when the menus have no item of that name, so enabling code can list names without
// checking for them first.
void enableItem(const QString& name, bool enabled)
{
    if (MenuItem* item = menuItem(name))
        item->setEnabled(enabled);
}

// Takes the item rather than its name, so that a lookup by index can be passed straight in; a null
// result of that lookup is ignored.
void setChecked(MenuItem* item, bool checked)
{
    if (item)
        item->setChecked(checked);
}

// The View > Show items, by the display option each stands for.
const std::array<const char*, 4> kShowItems { "ShowGeneric", "ShowNormal", "ShowMouseDown", "ShowMouseOver" };

// The View > Zoom factors, by item index.
constexpr std::array<double, 11> kZoomFactors { 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 4.0, 8.0 };

}

// Binds item names to handlers through lambdas that hold a bare pointer to this window, so the
// table must not be run once the window is gone. Each lambda passes its handler's bool straight
// back to the caller.
void WNDDrawWindow::AddMenuHandlers()
{
    MenuHandlerTable& table = menuHandlers();
    // The names as the handlers carry them; names are matched without regard to case ("EditPAste" serves
    // "EditPaste").
    table.AddMenuHandler(QStringLiteral("EditPAste"), [this] { return _EditPAste_Action(); });
    table.AddMenuHandler(QStringLiteral("editCut"), [this] { return _editCut_Action(); });
    table.AddMenuHandler(QStringLiteral("editclear"), [this] { return _editclear_Action(); });
    table.AddMenuHandler(
        QStringLiteral("ToolsShowInspectorWindow"), [this] { return _ToolsShowInspectorWindow_Action(); });
    table.AddMenuHandler(QStringLiteral("FileExport"), [this] { return _FileExport_Action(); });
    // One handler serves all the items of this name: the index of the chosen one arrives as the
    // argument and is the tool's own number.
    table.AddMenuHandler(
        QStringLiteral("ToolsToolItem"), [this](int32_t index) { return _ToolsToolItem_Action(index); });
    table.AddMenuHandler(
        QStringLiteral("EditChangeBackroundPicture"), [this] { return _EditChangeBackroundPicture_Action(); });
    table.AddMenuHandler(QStringLiteral("FilePreview"), [this] { return _FilePreview_Action(); });
    table.AddMenuHandler(QStringLiteral("ToolsBack"), [this] { return _ToolsBack_Action(); });
    table.AddMenuHandler(QStringLiteral("ToolsBringForward"), [this] { return _ToolsBringForward_Action(); });
    table.AddMenuHandler(QStringLiteral("ToolsFront"), [this] { return _ToolsFront_Action(); });
    table.AddMenuHandler(QStringLiteral("ToolsSendBackwards"), [this] { return _ToolsSendBackwards_Action(); });
    table.AddMenuHandler(
        QStringLiteral("ViewZoomOption"), [this](int32_t index) { return _ViewZoomOption_Action(index); });
    table.AddMenuHandler(QStringLiteral("ViewZoomIn"), [this] { return _ViewZoomIn_Action(); });
    table.AddMenuHandler(QStringLiteral("ViewZoomOut"), [this] { return _ViewZoomOut_Action(); });
    table.AddMenuHandler(QStringLiteral("ViewRemoveAllGuides"), [this] { return _ViewRemoveAllGuides_Action(); });
    table.AddMenuHandler(QStringLiteral("ViewShoHideGuides"), [this] { return _ViewShoHideGuides_Action(); });
    table.AddMenuHandler(QStringLiteral("ShowGeneric"), [this] { return _ShowGeneric_Action(); });
    table.AddMenuHandler(QStringLiteral("ShowMouseDown"), [this] { return _ShowMouseDown_Action(); });
    table.AddMenuHandler(QStringLiteral("ShowMouseOver"), [this] { return _ShowMouseOver_Action(); });
    table.AddMenuHandler(QStringLiteral("ShowNormal"), [this] { return _ShowNormal_Action(); });
    table.AddMenuHandler(QStringLiteral("EditCopy"), [this] { return _EditCopy_Action(); });
    // The bases' commands, bound here with the window's own.
    table.AddMenuHandler(QStringLiteral("EditUndo"), [this] { return _EditUndo_Action(); });
    table.AddMenuHandler(QStringLiteral("EditRedo"), [this] { return _EditRedo_Action(); });
    table.AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return _WindowMinimize_Action(); });
    table.AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return _WindowZoom_Action(); });
    table.AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    table.AddMenuHandler(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    table.AddMenuHandler(QStringLiteral("FileReverttoSaved"), [this] { return _FileReverttoSaved_Action(); });
    table.AddMenuHandler(QStringLiteral("FileSaveAs"), [this] { return _FileSaveAs_Action(); });
    table.AddMenuHandler(QStringLiteral("FileSave"), [this] { return _FileSave_Action(); });
    // The shape list's own Select All, while it has the focus.
    table.AddMenuHandler(QStringLiteral("EditSelectAll"),
        [this] { return LSTShapes->hasFocus() && LSTShapes->_EditSelectAll_Action(); });
}

// ---- enabling

void WNDDrawWindow::EnableMenuItems()
{
    // Fetched once and used for the whole pass; null when nothing is selected, which turns Copy,
    // Cut and Clear off and skips the display options below.
    const std::shared_ptr<sItem> selected = DrawingCanvas1->GetSelectedShape();
    // Offered whatever the clipboard holds; nothing here looks at it.
    enableItem(QStringLiteral("EditPaste"), true);
    enableItem(QStringLiteral("EditCopy"), selected != nullptr);
    enableItem(QStringLiteral("EditCut"), selected != nullptr);
    enableItem(QStringLiteral("EditClear"), selected != nullptr);

    // The tool constants do double duty: the same number finds the button in the gradient canvas
    // and the item in the menu. A tool whose button is missing gets an unchecked item.
    for (int32_t tool : { kSelectionTool, kRectangleTool, kCircleTool, kPolygonTool }) {
        const std::shared_ptr<GradientButton> button = GradientCanvas1->Button(tool);
        setChecked(menuItem(QStringLiteral("ToolsToolItem"), tool), button && button->Value());
    }
    // The check follows the floating windows service, not a flag of this window, so it tells
    // whether the inspector is open at all.
    setChecked(menuItem(QStringLiteral("ToolsShowInspectorWindow")), Service<FloatingWindows>::get().InspectorOpen());

    // The old check is cleared here first, because the loop that follows can only set one. Without
    // this, a second zoom would leave two factors checked.
    if (MenuItem* zoom = menuItem(QStringLiteral("ViewZoom"))) {
        for (int position = 0; position < zoom->Count(); ++position) {
            zoom->Item(position)->setEnabled(true);
            zoom->Item(position)->setChecked(false);
        }
    }
    // Only an exact factor has its item checked; a keyboard zoom to 5.0 leaves them all unchecked.
    for (int32_t index = 0; index < int32_t(kZoomFactors.size()); ++index) {
        // Comparing doubles with == is sound here, since every factor in the table is a multiple
        // of a quarter and is held exactly in binary. A zoom of 1.25 matches at index 4, so item 4
        // is checked.
        if (DrawingCanvas1->zoom() == kZoomFactors[size_t(index)]) {
            setChecked(menuItem(QStringLiteral("ViewZoomOption"), index), true);
            break;
        }
    }
    // Its caption stays "Hide Guides"; the check says the guides are hidden.
    setChecked(menuItem(QStringLiteral("ViewShoHideGuides")), DrawingCanvas1->guidesHidden());

    // Cleared before the selection is looked at, so that no check from an earlier shape stays
    // behind when the selection is empty or is not a rectangle.
    for (const char* name : kShowItems)
        setChecked(menuItem(QLatin1String(name)), false);
    // Display options are a rectangle's alone; the items' automatic enabling is off, so this is the only
    // place they are enabled.
    if (selected && dynamic_cast<sRectangle*>(selected.get())) {
        for (const char* name : kShowItems)
            enableItem(QLatin1String(name), true);
        // The option is a position in kShowItems: 2 checks "ShowMouseDown". A value outside 0 to 3
        // leaves all four unchecked instead of reading past the array.
        const int32_t option = selected->GetTransitionPicOption();
        if (option >= 0 && option < int32_t(kShowItems.size()))
            setChecked(menuItem(QLatin1String(kShowItems[size_t(option)])), true);
    }

    // Run last, so that whatever the focused shape list sets for an item stands over what the
    // window has set above.
    if (LSTShapes->hasFocus())
        LSTShapes->runEnableMenuItems();
}

// ---- commands

bool WNDDrawWindow::_EditPAste_Action()
{
    DrawingCanvas1->PasteShape();
    return true;
}

bool WNDDrawWindow::_editCut_Action()
{
    // The copy has to come before the removal; the other way round the shape would be gone from
    // the canvas before it could be copied.
    DrawingCanvas1->CopyShape();
    DrawingCanvas1->RemoveShape(std::shared_ptr<sItem>());
    return true;
}

bool WNDDrawWindow::_editclear_Action()
{
    // The empty pointer names no shape, which leaves it to the canvas to settle which one goes.
    // The stacking commands below pass nullptr in the same way.
    DrawingCanvas1->RemoveShape(std::shared_ptr<sItem>());
    return true;
}

bool WNDDrawWindow::_EditCopy_Action()
{
    DrawingCanvas1->CopyShape();
    return true;
}

// Shared by the menu command and the tool bar. The floating windows are one service for the whole
// program, so this window is made their owner before its shape is loaded; the shape is null when
// nothing is selected.
void WNDDrawWindow::showInspector()
{
    FloatingWindows& floating = Service<FloatingWindows>::get();
    floating.SetOwner(this);
    floating.LoadShape(DrawingCanvas1->GetSelectedShape());
}

bool WNDDrawWindow::_ToolsShowInspectorWindow_Action()
{
    showInspector();
    return false;
}

bool WNDDrawWindow::_FileExport_Action()
{
    ShowExportWindow();
    return false;
}

bool WNDDrawWindow::_ToolsToolItem_Action(int32_t index)
{
    // No check mark is set here: EnableMenuItems reads it from the tool buttons when the menus are
    // next brought up to date.
    SelectTool(index);
    return false;
}

bool WNDDrawWindow::_EditChangeBackroundPicture_Action()
{
    DrawingCanvas1->SelectBackPicture();
    return false;
}

bool WNDDrawWindow::_FilePreview_Action()
{
    Preview();
    return false;
}

void WNDDrawWindow::Preview()
{
    // Committed first, so that an edit still in progress is part of the map that gets previewed.
    CommitPendingEdits();
    MapExport::Preview(*DrawingCanvas1);
}

bool WNDDrawWindow::_ToolsBack_Action()
{
    DrawingCanvas1->BringShapeToBack(nullptr);
    return false;
}

bool WNDDrawWindow::_ToolsBringForward_Action()
{
    DrawingCanvas1->BringShapeForward(nullptr);
    return false;
}

bool WNDDrawWindow::_ToolsFront_Action()
{
    DrawingCanvas1->BringShapeToFront(nullptr);
    return false;
}

bool WNDDrawWindow::_ToolsSendBackwards_Action()
{
    DrawingCanvas1->BringShapeBackward(nullptr);
    return false;
}

bool WNDDrawWindow::_ViewZoomOption_Action(int32_t index)
{
    // The factor is read from the chosen item's caption ("125%"), and the label takes the caption as it is.
    const MenuItem* item = menuItem(QStringLiteral("ViewZoomOption"), index);
    // Should the menu item not be found, the level's text comes from the zoom list at the same
    // index. An index outside that list gives an empty string, and the zoom then stays as it is.
    const QString caption = item ? item->Text() : ZoomLevels::levels().value(index);
    if (!caption.isEmpty())
        ZoomToLevel(caption);
    return true;
}

bool WNDDrawWindow::_ViewZoomIn_Action()
{
    DrawingCanvas1->ZoomIn();
    return true;
}

bool WNDDrawWindow::_ViewZoomOut_Action()
{
    DrawingCanvas1->ZoomOut();
    return true;
}

bool WNDDrawWindow::_ViewRemoveAllGuides_Action()
{
    DrawingCanvas1->ClearAllGuides();
    return false;
}

bool WNDDrawWindow::_ViewShoHideGuides_Action()
{
    // The item's check is not touched here; EnableMenuItems takes it from the canvas's
    // guidesHidden().
    DrawingCanvas1->ToogleGuides();
    return false;
}

// The option counts as in kShowItems: 0 generic, 1 normal, 2 mouse down, 3 mouse over. The four
// handlers below pass these numbers as literals, so reordering that array means changing them too.
// Without a selected shape nothing happens.
void WNDDrawWindow::showTransition(int32_t option)
{
    // A look on the canvas only: nothing recorded, the document not marked.
    if (const std::shared_ptr<sItem> shape = DrawingCanvas1->GetSelectedShape()) {
        shape->ShowTransitionPic(option);
        // The shape is changed directly, so the canvas has to be told to draw itself again.
        DrawingCanvas1->Redraw();
    }
}

bool WNDDrawWindow::_ShowGeneric_Action()
{
    showTransition(0);
    return false;
}

bool WNDDrawWindow::_ShowNormal_Action()
{
    showTransition(1);
    return false;
}

bool WNDDrawWindow::_ShowMouseDown_Action()
{
    showTransition(2);
    return false;
}

bool WNDDrawWindow::_ShowMouseOver_Action()
{
    showTransition(3);
    return false;
}

// ---- the tool bar

void WNDDrawWindow::MainToolbar1_Open()
{
    // Pairs of tool bar position and picture name. Positions 2, 4 and 6 are passed over and get no
    // icon, and the numbers must be kept in step with the order in which the tool bar holds its
    // items.
    const std::array<std::pair<int, const char*>, 6> icons { {
        { 0, "Save_map.png" },
        { 1, "Folder.png" },
        { 3, "Info.png" },
        { 5, "Change.png" },
        { 7, "Picture.png" },
        { 8, "Web.png" },
    } };
    for (const auto& [position, name] : icons) {
        // A missing item or a picture that cannot be found is skipped, leaving the other icons to
        // be set as usual.
        if (QAction* item = MainToolbar1->Item(position)) {
            if (const std::shared_ptr<Picture> icon = Resources::GetPNGPicture(QLatin1String(name)))
                item->setIcon(QPixmap::fromImage(icon->toImage()));
        }
    }
}

// Runs the command whose caption the clicked item bears, calling the same methods as the menu
// handlers but not going through the handler table. A caption that matches none of the texts does
// nothing.
void WNDDrawWindow::MainToolbar1_Action(QAction* item)
{
    if (!item)
        return;
    // By caption, compared with the same localized texts the tool bar shows, so it holds in every language.
    const QString caption = item->text();
    const auto is = [&caption](const QString& text) { return caption.compare(text, Qt::CaseInsensitive) == 0; };
    if (is(Localization::kOpenImageMap())) {
        // Opening belongs to the application rather than to this window, so it is passed on there,
        // and dropped when there is no current application object.
        if (MultipleDocumentApplication* app = MultipleDocumentApplication::current())
            app->AskOpenFile();
    } else if (is(kCommonStrings::kSave())) {
        Save();
    } else if (is(kCommonStrings::kInspector())) {
        showInspector();
    } else if (is(kCommonStrings::kPreview())) {
        Preview();
    } else if (is(Localization::kExportToWebSite())) {
        ShowExportWindow();
    } else if (is(Localization::kChangeBackImage())) {
        DrawingCanvas1->SelectBackPicture();
    }
}
