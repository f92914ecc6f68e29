// The map window's menus, chosen through the application's menu model while the window is in front: the
// handlers bound by item name and their answers, the enabling and check marks after the window's state,
// and the commands on the canvas, the tool strip, the zoom label and the guides.
#include "app/MenuBar10.h"
#include "app/ViewZoomOption.h"
#include "canvas/CNVZoomButton.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "docwindow/ListShapes.h"
#include "framework/MenuModel.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/MenuTesting.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QSignalSpy>

using namespace TestSupport;

// Drives the map window's commands through the shared menu model and checks the effect on the
// canvas, the shape list, the tool strip, the rulers and the undo stack. choose() dispatches an
// item to the window in front and returns the handler's answer, so init() makes sure that the
// window really is in front. Enabled states and check marks are worked out by the enabling pass,
// which has to run after a change and before they are read. Tests that need a shape start from
// addSelected(), which leaves an empty undo stack and an unmodified document.
class tst_DrawWindowMenus : public QObject {
    Q_OBJECT
private:
    DrawWindowLog log;
    QPointer<WNDDrawWindow> window;
    // Stays null except in the test that opens another window. It is a member so that cleanup()
    // can delete it even when that test stops early.
    QPointer<WNDDrawWindow> second;

    static MenuModel& menus() { return Service<MenuModel>::get(); }
    // Items that share a name are told apart by index, and a negative index looks up the name
    // alone. A missing item ends the program through qFatal, since QVERIFY cannot be used in a
    // function that returns a value. Callers therefore never get null.
    static MenuItem* item(const QString& name, int32_t index = -1)
    {
        MenuItem* found = index < 0 ? menus().Child(name) : menus().Child(name, index);
        if (!found)
            qFatal("no menu item %s", qPrintable(name));
        return found;
    }
    // The result is the handler's own answer and no sign of success: a tool item answers false
    // although it does change the tool.
    static bool choose(const QString& name, int32_t index = -1) { return menus().dispatch(item(name, index)); }
    static QStringList checkedZoomLevels()
    {
        menus().runEnablingPass();
        QStringList checked;
        // The levels are items 0 to 10. The whole range is scanned so that a second, stale check
        // mark would show up in the result too.
        for (int32_t i = 0; i < 11; ++i) {
            if (item("ViewZoomOption", i)->Checked())
                checked << item("ViewZoomOption", i)->Text();
        }
        return checked;
    }
    // "1100" for the four View > Show items: enabled states, then "checked:" and the checked item's name.
    static QString showItems()
    {
        menus().runEnablingPass();
        QString enabled;
        QString checked;
        // The order of the names fixes the order of the digits. If two items were checked, both
        // names would be appended and the comparison would fail.
        for (const char* name : { "ShowGeneric", "ShowNormal", "ShowMouseDown", "ShowMouseOver" }) {
            enabled += item(QLatin1String(name))->Enabled() ? '1' : '0';
            if (item(QLatin1String(name))->Checked())
                checked += QLatin1String(name);
        }
        return enabled + " checked:" + checked;
    }
    // Creating a shape is itself an undoable change, so the undo stack and the modified flag are
    // reset afterwards. What a test then finds in them comes from its own command.
    std::shared_ptr<sItem> addSelected(const QString& kind)
    {
        auto shape = window->DrawingCanvas1->CreateNewShape(kind, 20, 20, true, false);
        window->uMgr()->Reset();
        window->setModified(false);
        return shape;
    }

private Q_SLOTS:
    void init()
    {
        // The services and the menu items come first, because the window and the menu model are
        // used together from here on.
        installDrawWindowTestServices(log);
        MenuBar10::instance();
        ViewZoomOption::CompleteZoomMenu();
        window = newShownWindow();
        QVERIFY(showActive(window));
        // Commands are dispatched to the model's front window, so without this every choose()
        // could go astray.
        QCOMPARE(menus().frontWindow(), window.data());
        giveMapPicture(*window);
    }
    void cleanup()
    {
        // Deleting a null QPointer does nothing, so this also fits the tests that never open a
        // second window.
        delete second;
        endDrawWindowTest(window);
    }

    void everyCommandOfTheWindowIsBoundByItemName()
    {
        // The spellings are those the handlers are bound under, odd capitals included. The second
        // loop takes the names from the menu items, where for example EditPaste has to find
        // EditPAste.
        const QStringList names { "EditPAste", "editCut", "editclear", "ToolsShowInspectorWindow", "FileExport",
            "ToolsToolItem", "EditChangeBackroundPicture", "FilePreview", "ToolsBack", "ToolsBringForward",
            "ToolsFront", "ToolsSendBackwards", "ViewZoomOption", "ViewRemoveAllGuides", "ViewShoHideGuides",
            "ShowGeneric", "ShowMouseDown", "ShowMouseOver", "ShowNormal", "EditCopy", "EditUndo", "EditRedo",
            "WindowMinimize", "WindowZoom", "FileClose", "FilePrint", "FileReverttoSaved", "FileSaveAs", "FileSave" };
        // Guards the list itself: a name dropped by accident would otherwise go unnoticed, since
        // the loop checks only what is there.
        QCOMPARE(names.size(), 29);
        for (const QString& name : names)
            QVERIFY2(window->menuHandlers().hasHandler(name), qPrintable(name));
        // Handler names that differ in case from their items still reach them.
        for (const char* itemName :
            { "EditPaste", "EditCut", "EditClear", "WindowMInimize", "FileRevertToSaved", "ViewZoomOption" })
            QVERIFY2(window->menuHandlers().hasHandler(item(QLatin1String(itemName))->Name()), itemName);
    }

    void commandsAnswerWhetherTheyHandledTheCommand_data()
    {
        QTest::addColumn<QString>("name");
        // -1 stands for a command without an index, as in item().
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Paste") << "EditPaste" << -1 << true;
        QTest::newRow("Copy") << "EditCopy" << -1 << true;
        QTest::newRow("Cut") << "EditCut" << -1 << true;
        QTest::newRow("Clear") << "EditClear" << -1 << true;
        QTest::newRow("a zoom level") << "ViewZoomOption" << 3 << true;
        QTest::newRow("a tool") << "ToolsToolItem" << 0 << false;
        QTest::newRow("Hide Guides") << "ViewShoHideGuides" << -1 << false;
        QTest::newRow("Remove All Guides") << "ViewRemoveAllGuides" << -1 << false;
        QTest::newRow("Generic Shape") << "ShowGeneric" << -1 << false;
        QTest::newRow("Show Inspector Window") << "ToolsShowInspectorWindow" << -1 << false;
        // item() would end the program for a name that is not in the bar. This row works because
        // the test invokes the handler directly and bypasses the menu model.
        QTest::newRow("to the front, no item in the bar") << "ToolsFront" << -1 << false;
    }
    void commandsAnswerWhetherTheyHandledTheCommand()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(bool, answer);
        QCOMPARE(window->menuHandlers().invoke(name, index), answer);
    }

    void editingAndShowItemsFollowTheSelection_data()
    {
        QTest::addColumn<QString>("kind"); // "" nothing selected
        // The picture option given to ShowTransitionPic. For a rectangle 0 checks ShowGeneric, 2
        // ShowMouseDown and 3 ShowMouseOver.
        QTest::addColumn<int>("option");
        // One column serves Copy, Cut and Clear, which are enabled together. Paste does not depend
        // on the selection and is expected to be enabled in every row.
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("show");
        QTest::newRow("nothing selected") << "" << 0 << false << "0000 checked:";
        QTest::newRow("a circle") << "CIRC" << 0 << true << "0000 checked:";
        // Option 2 is set here as well, yet no item is enabled or checked: the Show items are for
        // rectangles only, whatever the option.
        QTest::newRow("an oval") << "OVAL" << 2 << true << "0000 checked:";
        QTest::newRow("a polygon") << "POLY" << 0 << true << "0000 checked:";
        QTest::newRow("a rectangle, mouse down") << "RECT" << 2 << true << "1111 checked:ShowMouseDown";
        QTest::newRow("a rectangle, generic") << "RECT" << 0 << true << "1111 checked:ShowGeneric";
        QTest::newRow("a rectangle, mouse over") << "RECT" << 3 << true << "1111 checked:ShowMouseOver";
    }
    void editingAndShowItemsFollowTheSelection()
    {
        QFETCH(QString, kind);
        QFETCH(int, option);
        QFETCH(bool, copy);
        QFETCH(QString, show);
        // An empty kind adds no shape, which leaves the window with nothing selected.
        if (!kind.isEmpty())
            addSelected(kind)->ShowTransitionPic(option);
        QCOMPARE(showItems(), show);
        QCOMPARE(item("EditPaste")->Enabled(), true);
        QCOMPARE(item("EditCopy")->Enabled(), copy);
        QCOMPARE(item("EditCut")->Enabled(), copy);
        QCOMPARE(item("EditClear")->Enabled(), copy);
    }

    void genericShapeRedrawsWithoutMarkingTheDocument()
    {
        const auto shape = addSelected("RECT");
        // Starts from 2 so that the change to 0 by the command can be seen.
        shape->ShowTransitionPic(2);
        QVERIFY(choose("ShowGeneric") == false);
        QCOMPARE(shape->GetTransitionPicOption(), 0);
        // Choosing which picture to show is a matter of view, so neither the modified flag nor the
        // undo stack may change. Both were reset by addSelected(), so anything found here would
        // come from the command.
        QVERIFY(!window->Modified());
        QVERIFY(!window->uMgr()->HasUndo());
        QCOMPARE(showItems(), QStringLiteral("1111 checked:ShowGeneric"));
        choose("ShowMouseOver");
        QCOMPARE(shape->GetTransitionPicOption(), 3);
    }

    void aZoomLevelZoomsLabelsAndRebuildsTheRulers()
    {
        const auto rulerBefore = window->topRuler->ruler();
        // Item 4 is the 125% level, so the canvas, the label, the ruler scale and the check mark
        // must all agree on 1.25.
        QVERIFY(choose("ViewZoomOption", 4));
        QCOMPARE(window->DrawingCanvas1->pZoom, 1.25);
        QCOMPARE(window->BBZoom->Caption(), QStringLiteral("125%"));
        // The ruler is replaced, not adjusted, so a pointer taken before a zoom no longer refers
        // to the ruler in use. The scale is therefore read from the canvas's present ruler.
        QVERIFY(window->topRuler->ruler() != rulerBefore);
        QCOMPARE(window->topRuler->ruler()->scale, 1.25);
        QCOMPARE(checkedZoomLevels(), QStringList({ "125%" }));
    }

    void aZoomOutsideTheLevelsChecksNone()
    {
        // 5.0 is set on the canvas directly, as no menu level matches it. The check marks go, but
        // the levels stay enabled so that the user can return to one.
        window->DrawingCanvas1->Zoom(5.0);
        QCOMPARE(checkedZoomLevels(), QStringList());
        for (int32_t i = 0; i < 11; ++i)
            QVERIFY(item("ViewZoomOption", i)->Enabled());
    }

    void theZoomLabelsChoiceIsTheMenuCommand()
    {
        QSignalSpy passes(&menus(), &MenuModel::enablingPassDone);
        // The answer must be queued before the press, because the press opens the label's menu and
        // the choice is made during it. Index 10 is the 800% level.
        dialogs().menuAnswers.enqueue(10);
        CanvasMouse(window->BBZoom).press(QPoint(10, 5));
        // Has to be checked before checkedZoomLevels(), which runs an enabling pass of its own and
        // would make the count positive anyway.
        QVERIFY(passes.count() > 0);
        QCOMPARE(window->DrawingCanvas1->pZoom, 8.0);
        QCOMPARE(window->BBZoom->Caption(), QStringLiteral("800%"));
        QCOMPARE(checkedZoomLevels(), QStringList({ "800%" }));
    }

    void toolItemsPressTheStripAndFollowIt()
    {
        // The false answer is expected, and the strip and the canvas still change to the polygon
        // tool.
        QVERIFY(!choose("ToolsToolItem", 4));
        QCOMPARE(pressedStripButtons(*window->GradientCanvas1), QStringLiteral("Polygon|Simple Map"));
        QCOMPARE(window->DrawingCanvas1->CurrentTool, QStringLiteral("POLY"));
        // Runs the pass on each call, so the same lambda can be used before and after the tool
        // changes.
        const auto checkedTools = [] {
            menus().runEnablingPass();
            QList<int> checked;
            for (int32_t i : { 0, 2, 3, 4 })
                if (item("ToolsToolItem", i)->Checked())
                    checked << i;
            return checked;
        };
        QCOMPARE(checkedTools(), QList<int>({ 4 }));
        // The opposite direction: pressing the strip's button moves the check mark from item 4 to
        // item 3 without any menu command.
        window->GradientCanvas1->Pressbutton(WNDDrawWindow::kCircleTool);
        QCOMPARE(checkedTools(), QList<int>({ 3 }));
    }

    void cutIsOneUndoStepAndPasteBringsTheShapeBack()
    {
        const auto shape = addSelected("RECT");
        QVERIFY(choose("EditCut"));
        QCOMPARE(int(window->DrawingCanvas1->shapes.size()), 0);
        QCOMPARE(window->LSTShapes->ListCount(), 0);
        // A single entry shows that the removal is one step. The shape's creation is missing
        // because addSelected() emptied the stack.
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Remove HotSpot" }));
        QVERIFY(choose("EditPaste"));
        QCOMPARE(int(window->DrawingCanvas1->shapes.size()), 1);
        // The local pointer keeps the cut shape alive, so its address cannot be reused and unequal
        // pointers prove that paste made a new object.
        QVERIFY(window->DrawingCanvas1->GetShape(0) != shape);
        QCOMPARE(window->LSTShapes->ListCount(), 1);
    }

    void undoAndRedoActOnTheFrontWindowsStackOnly()
    {
        addSelected("RECT");
        // Leaves the first window with no shapes and one step to undo, so an undo sent to the
        // wrong window would bring its rectangle back.
        choose("EditClear");
        second = newShownWindow(QStringLiteral("Map 2"));
        giveMapPicture(*second);
        // Made without addSelected(), so the creation stays on the second window's stack as the
        // step to undo.
        second->DrawingCanvas1->CreateNewShape(QStringLiteral("CIRC"), 20, 20, true, false);
        QVERIFY(showActive(second));
        // With the second window in front its count goes from 1 to 0, while the first stays at 0.
        // After the first comes to the front, undo takes that one from 0 to 1 and leaves the
        // second at 1.
        choose("EditUndo");
        QCOMPARE(int(second->DrawingCanvas1->shapes.size()), 0);
        QCOMPARE(int(window->DrawingCanvas1->shapes.size()), 0);
        choose("EditRedo");
        QCOMPARE(int(second->DrawingCanvas1->shapes.size()), 1);
        QVERIFY(showActive(window));
        choose("EditUndo");
        QCOMPARE(int(window->DrawingCanvas1->shapes.size()), 1);
        QCOMPARE(int(second->DrawingCanvas1->shapes.size()), 1);
    }

    void hideGuidesIsCheckedWhileTheyAreHidden()
    {
        window->DrawingCanvas1->DrawGuide(100, 0);
        window->DrawingCanvas1->DrawGuide(0, 50);
        choose("ViewShoHideGuides");
        QVERIFY(window->DrawingCanvas1->HideGuides);
        menus().runEnablingPass();
        QVERIFY(item("ViewShoHideGuides")->Checked());
        // The text stays the same in both states, and the check mark alone tells whether the
        // guides are hidden.
        QCOMPARE(item("ViewShoHideGuides")->Text(), QStringLiteral("Hide Guides"));
        choose("ViewShoHideGuides");
        QVERIFY(!window->DrawingCanvas1->HideGuides);
        menus().runEnablingPass();
        QVERIFY(!item("ViewShoHideGuides")->Checked());
        QCOMPARE(item("ViewShoHideGuides")->Text(), QStringLiteral("Hide Guides"));
        choose("ViewRemoveAllGuides");
        QVERIFY(window->DrawingCanvas1->Guides.empty());
    }

    void showInspectorWindowIsCheckedWhileItIsOpen()
    {
        menus().runEnablingPass();
        QVERIFY(!item("ToolsShowInspectorWindow")->Checked());
        addSelected("RECT");
        log.inspectorOpen = true;
        // The check mark follows the open flag only when a pass runs, so setting the flag is not
        // enough.
        menus().runEnablingPass();
        QVERIFY(item("ToolsShowInspectorWindow")->Checked());
        // Drops whatever was logged while the shape was added and the menus were updated, so that
        // the list holds the command's calls alone: the owner first, then its selected shape.
        log.calls.clear();
        choose("ToolsShowInspectorWindow");
        QCOMPARE(log.calls, QStringList({ "SetOwner(Map 1)", "LoadShape(Rectangle 1)" }));
    }

    void selectAllIsOfferedWhileTheListHasTheFocus()
    {
        addSelected("RECT");
        window->DrawingCanvas1->setFocus();
        menus().runEnablingPass();
        QVERIFY(!item("EditSelectAll")->Enabled());
        window->LSTShapes->setFocus();
        // A widget has the focus only while its window is active, which init() has seen to.
        // Checking it here keeps a focus problem from looking like an error in the menu.
        QVERIFY(window->LSTShapes->hasFocus());
        menus().runEnablingPass();
        QVERIFY(item("EditSelectAll")->Enabled());
    }
};

// The .moc file follows the class because its Q_OBJECT declaration is in this .cpp file, and the
// slots are found through that meta-object code.
PW_TEST_MAIN(tst_DrawWindowMenus)
#include "tst_DrawWindowMenus.moc"
