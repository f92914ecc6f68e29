// The map window's menus, chosen through the application's menu model while the window is in front: the
// handlers bound by item name and their answers, the enabling and check marks after the window's state,
// the commands on the canvas, the tool strip, the zoom label and the guides, the keys that reach them
// (access keys, Delete, the zoom keys and Ctrl with the wheel), and the modified mark through saves,
// undo and redo.
#include "app/MenuBar10.h"
#include "app/ViewZoomOption.h"
#include "canvas/CNVZoomButton.h"
#include "controls/rulers/GraphicRuler.h"
#include "controls/rulers/RulerCanvas.h"
#include "docwindow/ListShapes.h"
#include "docwindow/ZoomLevels.h"
#include "framework/MenuModel.h"
#include "support/CanvasMouse.h"
#include "support/DrawWindowFixture.h"
#include "support/Files.h"
#include "support/MenuTesting.h"
#include "support/TestMain.h"
#include "undo/UndoStack.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>

using namespace TestSupport;

// Sends menu commands, keys, wheel turns and mouse clicks to a map window and checks what they
// leave behind in the canvas, shape list, rulers, zoom label, undo stack and menu states. Every
// test starts from a new window with a picture, shown in front, because the menu model hands a
// command to the front window's handlers. Enabled states and check marks are read after an
// enabling pass, which the helpers run themselves where they can. Answers to dialogs and popup
// menus are queued before the command that asks for them. The helpers with a parameter or a return
// value sit among the slots, but Qt Test does not run those as tests.
class tst_DrawWindowMenus : public TestSupport::TestCase {
    Q_OBJECT
protected:
    void initTest() override
    {
        // The services go in first, as the menu bar, the zoom items and the window created after
        // them all run against the test's own services. The log is handed over here, so a test can
        // read the calls made and set what the inspector reports.
        installDrawWindowTestServices(log);
        MenuBar10::instance();
        ViewZoomOption::CompleteZoomMenu();
        window = newShownWindow();
        // Commands reach whichever window the model holds as the front one. Both conditions are
        // checked here, so that a window that never became active fails in the setup and not as a
        // puzzling menu failure in a test.
        QVERIFY(showActive(window));
        QCOMPARE(menus().frontWindow(), window.data());
        giveMapPicture(*window);
    }
    void cleanupTest() override
    {
        // Only one test opens a second window. In the others the pointer is null and the delete
        // does nothing.
        delete second;
        endDrawWindowTest(window);
    }

private:
    DrawWindowLog log;
    // QPointer turns null when its window is destroyed, so a window that is already gone is not
    // deleted a second time in the cleanup.
    QPointer<WNDDrawWindow> window;
    QPointer<WNDDrawWindow> second;

    static MenuModel& menus() { return Service<MenuModel>::get(); }
    // A negative index looks the item up by name alone; from 0 up it picks one of several items
    // sharing a name, such as the zoom levels. A missing item ends the whole test program through
    // qFatal, so callers may use the result without a null check.
    static MenuItem* item(const QString& name, int32_t index = -1)
    {
        MenuItem* found = index < 0 ? menus().Child(name) : menus().Child(name, index);
        if (!found)
            qFatal("no menu item %s", qPrintable(name));
        return found;
    }
    // The result is the handler's answer and not a sign of success: ShowGeneric and EditUndo
    // answer false although they do their work. Tests therefore check the effect, and the answer
    // only where it matters.
    static bool choose(const QString& name, int32_t index = -1) { return menus().dispatch(item(name, index)); }
    static QStringList checkedZoomLevels()
    {
        // Check marks are brought up to date by the enabling pass. Read without it, they could
        // still show the zoom before the last command.
        menus().runEnablingPass();
        QStringList checked;
        // The indices run from 0 for 25% to 10 for 800%; 3 is 100% and 4 is 125%. All checked
        // texts are gathered, so two marks at once show up as a failure.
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
        // The order of the names fixes the order of the digits. If two items were checked, their
        // names would run together and match no expected text.
        for (const char* name : { "ShowGeneric", "ShowNormal", "ShowMouseDown", "ShowMouseOver" }) {
            enabled += item(QLatin1String(name))->Enabled() ? '1' : '0';
            if (item(QLatin1String(name))->Checked())
                checked += QLatin1String(name);
        }
        return enabled + " checked:" + checked;
    }
    std::shared_ptr<sItem> addSelected(const QString& kind)
    {
        // The new shape is left selected. Creating it counts as an edit, so the undo stack is
        // emptied and the modified flag cleared; a test then counts only its own steps. A test
        // that needs the creation to be undoable must call CreateNewShape itself.
        auto shape = window->canvas()->CreateNewShape(kind, 20, 20, true, false);
        window->uMgr()->Reset();
        window->setModified(false);
        return shape;
    }

private Q_SLOTS:
    void everyCommandOfTheWindowIsBoundByItemName()
    {
        const QStringList names { "EditPAste", "editCut", "editclear", "ToolsShowInspectorWindow", "FileExport",
            "ToolsToolItem", "EditChangeBackroundPicture", "FilePreview", "ToolsBack", "ToolsBringForward",
            "ToolsFront", "ToolsSendBackwards", "ViewZoomOption", "ViewRemoveAllGuides", "ViewShoHideGuides",
            "ShowGeneric", "ShowMouseDown", "ShowMouseOver", "ShowNormal", "EditCopy", "EditUndo", "EditRedo",
            "WindowMinimize", "WindowZoom", "FileClose", "FilePrint", "FileReverttoSaved", "FileSaveAs", "FileSave",
            "ViewZoomIn", "ViewZoomOut" };
        // The count makes a name dropped from the list by accident fail the test, since the loop
        // below would simply check one name fewer.
        QCOMPARE(names.size(), 31);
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
        // An index of -1 stands for a command without a numbered item; the zoom levels and the
        // tools pass their place in the group.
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
        QTest::newRow("to the front, no item in the bar") << "ToolsFront" << -1 << false;
    }
    void commandsAnswerWhetherTheyHandledTheCommand()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(bool, answer);
        // The handler is invoked directly and not through dispatch. ToolsFront has no item in the
        // bar, so item() would end the program on it. The enabled state plays no part either:
        // nothing is selected here, yet Copy, Cut and Clear are expected to answer true.
        QCOMPARE(window->menuHandlers().invoke(name, index), answer);
    }

    void editingAndShowItemsFollowTheSelection_data()
    {
        QTest::addColumn<QString>("kind"); // "" nothing selected
        // The value is handed to ShowTransitionPic. For a rectangle 0 checks ShowGeneric, 2 checks
        // ShowMouseDown and 3 checks ShowMouseOver; the oval is given 2 as well and must still
        // leave all four items disabled and unchecked.
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("show");
        QTest::newRow("nothing selected") << "" << 0 << false << "0000 checked:";
        QTest::newRow("a circle") << "CIRC" << 0 << true << "0000 checked:";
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
        // An empty kind creates no shape, so the option of that row is not used and the window
        // stays without a selection.
        if (!kind.isEmpty())
            addSelected(kind)->ShowTransitionPic(option);
        // showItems runs the enabling pass that the checks below rely on as well, so it has to
        // come before them.
        QCOMPARE(showItems(), show);
        QCOMPARE(item("EditPaste")->Enabled(), true);
        QCOMPARE(item("EditCopy")->Enabled(), copy);
        QCOMPARE(item("EditCut")->Enabled(), copy);
        QCOMPARE(item("EditClear")->Enabled(), copy);
    }

    void genericShapeRedrawsWithoutMarkingTheDocument()
    {
        const auto shape = addSelected("RECT");
        // Starting from 2 makes the change to 0 visible; a shape already at 0 would pass even if
        // the command did nothing.
        shape->ShowTransitionPic(2);
        QVERIFY(choose("ShowGeneric") == false);
        QCOMPARE(shape->GetTransitionPicOption(), 0);
        // The choice changes only which picture is shown. It must not count as an edit, so there
        // is neither a modified flag nor an undo step.
        QVERIFY(!window->Modified());
        QVERIFY(!window->uMgr()->HasUndo());
        QCOMPARE(showItems(), QStringLiteral("1111 checked:ShowGeneric"));
        choose("ShowMouseOver");
        QCOMPARE(shape->GetTransitionPicOption(), 3);
    }

    void aZoomLevelZoomsLabelsAndRebuildsTheRulers()
    {
        // The old ruler is kept for comparison: the zoom is expected to put a new ruler object in
        // its place, not to change the scale of the existing one.
        const auto rulerBefore = window->topRulerCanvas()->ruler();
        QVERIFY(choose("ViewZoomOption", 4));
        QCOMPARE(window->canvas()->zoom(), 1.25);
        QCOMPARE(window->zoomButton()->Caption(), QStringLiteral("125%"));
        QVERIFY(window->topRulerCanvas()->ruler() != rulerBefore);
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, 1.25);
        QCOMPARE(checkedZoomLevels(), QStringList({ "125%" }));
    }

    void aZoomOutsideTheLevelsChecksNone()
    {
        // 500% lies between the two highest levels, 400% and 800%. No item may be checked as the
        // nearest one, and all eleven stay available for going back to a listed level.
        window->canvas()->Zoom(5.0);
        QCOMPARE(checkedZoomLevels(), QStringList());
        for (int32_t i = 0; i < 11; ++i)
            QVERIFY(item("ViewZoomOption", i)->Enabled());
    }

    void theZoomLabelsChoiceIsTheMenuCommand()
    {
        QSignalSpy passes(&menus(), &MenuModel::enablingPassDone);
        // The answer has to wait in the queue before the press, because the press itself opens the
        // label's menu and takes the answer. Index 10 is the last level, 800%.
        dialogs().menuAnswers.enqueue(10);
        CanvasMouse(window->zoomButton()).press(QPoint(10, 5));
        // The count is read before checkedZoomLevels, which runs a pass of its own and would make
        // this check pass in any case.
        QVERIFY(passes.count() > 0);
        QCOMPARE(window->canvas()->zoom(), 8.0);
        QCOMPARE(window->zoomButton()->Caption(), QStringLiteral("800%"));
        QCOMPARE(checkedZoomLevels(), QStringList({ "800%" }));
    }

    void toolItemsPressTheStripAndFollowIt()
    {
        QVERIFY(!choose("ToolsToolItem", 4));
        // Two buttons are down at once: the tool just chosen and the map type. Choosing a tool
        // must release only the other tools.
        QCOMPARE(pressedStripButtons(*window->toolStrip()), QStringLiteral("Polygon|Simple Map"));
        QCOMPARE(window->canvas()->GetCurrentTool(), QStringLiteral("POLY"));
        const auto checkedTools = [] {
            menus().runEnablingPass();
            QList<int> checked;
            for (int32_t i : { 0, 2, 3, 4 })
                if (item("ToolsToolItem", i)->Checked())
                    checked << i;
            return checked;
        };
        QCOMPARE(checkedTools(), QList<int>({ 4 }));
        // The other direction: the tool is changed on the strip, and the next enabling pass must
        // move the check mark from item 4 to item 3.
        window->toolStrip()->Pressbutton(WNDDrawWindow::kCircleTool);
        QCOMPARE(checkedTools(), QList<int>({ 3 }));
    }

    void cutIsOneUndoStepAndPasteBringsTheShapeBack()
    {
        const auto shape = addSelected("RECT");
        QVERIFY(choose("EditCut"));
        QCOMPARE(int(window->canvas()->shapes().size()), 0);
        QCOMPARE(window->shapeList()->ListCount(), 0);
        // A single entry means that the whole cut, canvas and list together, is taken back by one
        // undo.
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Remove HotSpot" }));
        QVERIFY(choose("EditPaste"));
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
        // Paste builds a new shape from what was cut. The pointer kept above still holds the old
        // object, so the two can be told apart.
        QVERIFY(window->canvas()->GetShape(0) != shape);
        QCOMPARE(window->shapeList()->ListCount(), 1);
    }

    void undoAndRedoActOnTheFrontWindowsStackOnly()
    {
        addSelected("RECT");
        // The first window now has no shapes and one removal to undo. An undo that went to the
        // wrong window would bring its rectangle back and show at once.
        choose("EditClear");
        second = newShownWindow(QStringLiteral("Map 2"));
        giveMapPicture(*second);
        // The shape is created without addSelected, which would empty the undo stack; its creation
        // is the step to be undone in this window.
        second->canvas()->CreateNewShape(QStringLiteral("CIRC"), 20, 20, true, false);
        QVERIFY(showActive(second));
        choose("EditUndo");
        QCOMPARE(int(second->canvas()->shapes().size()), 0);
        // Still 0: the undo was carried out in the second window, which is in front, and the
        // removal waiting in the first was not touched.
        QCOMPARE(int(window->canvas()->shapes().size()), 0);
        choose("EditRedo");
        QCOMPARE(int(second->canvas()->shapes().size()), 1);
        QVERIFY(showActive(window));
        // With the first window in front again the same command brings back its rectangle, while
        // the circle redone in the second window stays.
        choose("EditUndo");
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
        QCOMPARE(int(second->canvas()->shapes().size()), 1);
    }

    void hideGuidesIsCheckedWhileTheyAreHidden()
    {
        window->canvas()->DrawGuide(100, 0);
        window->canvas()->DrawGuide(0, 50);
        choose("ViewShoHideGuides");
        QVERIFY(window->canvas()->guidesHidden());
        menus().runEnablingPass();
        QVERIFY(item("ViewShoHideGuides")->Checked());
        // The text stays the same in both states; only the check mark tells whether the guides are
        // hidden.
        QCOMPARE(item("ViewShoHideGuides")->Text(), QStringLiteral("Hide Guides"));
        choose("ViewShoHideGuides");
        QVERIFY(!window->canvas()->guidesHidden());
        menus().runEnablingPass();
        QVERIFY(!item("ViewShoHideGuides")->Checked());
        QCOMPARE(item("ViewShoHideGuides")->Text(), QStringLiteral("Hide Guides"));
        choose("ViewRemoveAllGuides");
        QVERIFY(window->canvas()->guides().empty());
    }

    void showInspectorWindowIsCheckedWhileItIsOpen()
    {
        menus().runEnablingPass();
        QVERIFY(!item("ToolsShowInspectorWindow")->Checked());
        addSelected("RECT");
        // The test's inspector service reports itself open through this flag, and the next
        // enabling pass turns that into the check mark.
        log.inspectorOpen = true;
        menus().runEnablingPass();
        QVERIFY(item("ToolsShowInspectorWindow")->Checked());
        // Calls logged while the shape was added are dropped, so that the list below holds only
        // what the command itself causes.
        log.calls.clear();
        choose("ToolsShowInspectorWindow");
        // Chosen while the inspector is open, the command first hands it the window and then the
        // selected shape, in that order.
        QCOMPARE(log.calls, QStringList({ "SetOwner(Map 1)", "LoadShape(Rectangle 1)" }));
    }

    void selectAllIsOfferedWhileTheListHasTheFocus()
    {
        addSelected("RECT");
        window->canvas()->setFocus();
        menus().runEnablingPass();
        QVERIFY(!item("EditSelectAll")->Enabled());
        window->shapeList()->setFocus();
        // If the list did not really get the focus, the next check would fail for a reason that
        // has nothing to do with the menu, so this is checked first.
        QVERIFY(window->shapeList()->hasFocus());
        menus().runEnablingPass();
        QVERIFY(item("EditSelectAll")->Enabled());
    }

    void deleteRemovesTheSelectedShapeAsBackspaceDoes_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Delete on the canvas") << "canvas" << int(Qt::Key_Delete);
        QTest::newRow("Delete in the shape list") << "list" << int(Qt::Key_Delete);
        QTest::newRow("Backspace on the canvas") << "canvas" << int(Qt::Key_Backspace);
        QTest::newRow("Backspace in the shape list") << "list" << int(Qt::Key_Backspace);
    }
    void deleteRemovesTheSelectedShapeAsBackspaceDoes()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        // Delete is the shortcut of Edit > Clear, so this key can arrive as a menu command, while
        // Backspace is not that item's shortcut. Both must end in the same state.
        QCOMPARE(item("EditClear")->action()->shortcut(), QKeySequence(Qt::Key_Delete));
        // Two shapes are needed to show which one goes: the rectangle added last is selected and
        // removed, the circle stays. Each addSelected empties the undo stack, so the removal is
        // the only step in it afterwards.
        addSelected("CIRC");
        addSelected("RECT");
        // The two branches have different pointer types. The cast to QWidget gives the conditional
        // expression a common type; without it the line does not compile.
        QWidget* target = focus == "canvas" ? static_cast<QWidget*>(window->canvas()) : window->shapeList();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
        QCOMPARE(window->canvas()->shapes().front()->ShapeType(), QStringLiteral("CIRC"));
        QCOMPARE(window->shapeList()->ListCount(), 1);
        QCOMPARE(undoMenuTexts(*window->uMgr()), QStringList({ "Remove HotSpot" }));
        // With nothing selected the key removes nothing.
        window->canvas()->SelectShape(-1);
        // Clearing the selection is what makes this press harmless. The circle is still there to
        // be removed by mistake, so a wrong removal would bring the count to 0.
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
    }

    void deleteWhileRenamingARowEditsTheName()
    {
        addSelected("RECT");
        window->shapeList()->EditCell(0, 0);
        auto* editor = window->shapeList()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // The editor may appear only after pending events have run, so the test waits for it and
        // does not check just once.
        QTRY_VERIFY(editor->isVisible());
        editor->setFocus();
        // With the cursor in front of the first letter, Delete takes the "R" of "Rectangle 1". At
        // the end of the text it would change nothing and prove nothing.
        editor->setCursorPosition(0);
        // The same key is the shortcut of Edit > Clear. While a name is being edited the text
        // field has to get it first, or the shape would vanish during renaming.
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE(editor->text(), QStringLiteral("ectangle 1"));
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(int(window->canvas()->shapes().size()), 1);
    }

    void everyMenuTitleOpensWithItsAccessKey_data()
    {
        QTest::addColumn<int>("key");
        // The ampersand in a title marks the letter that opens the menu together with Alt.
        QTest::addColumn<QString>("title");
        QTest::newRow("File") << int(Qt::Key_F) << "&File";
        QTest::newRow("Edit") << int(Qt::Key_E) << "&Edit";
        QTest::newRow("Tools") << int(Qt::Key_T) << "&Tools";
        QTest::newRow("View") << int(Qt::Key_V) << "&View";
        QTest::newRow("Window") << int(Qt::Key_W) << "&Window";
        QTest::newRow("Help") << int(Qt::Key_H) << "&Help";
    }
    void everyMenuTitleOpensWithItsAccessKey()
    {
        QFETCH(int, key);
        QFETCH(QString, title);
        window->canvas()->setFocus();
        // The key is sent to the canvas, which has the focus, as in normal use; the menu must open
        // although the menu bar itself was never touched.
        QTest::keyClick(window->canvas(), Qt::Key(key), Qt::AltModifier);
        QAction* open = window->menuBar()->activeAction();
        QVERIFY(open);
        QCOMPARE(open->text(), title);
        QTRY_VERIFY(open->menu()->isVisible());
        // An open popup menu takes over mouse and keyboard input, so it is closed before the next
        // row starts.
        open->menu()->close();
    }

    void zoomInAndOutStandInTheViewMenuWithTheirKeys()
    {
        MenuItem* zoomIn = item("ViewZoomIn");
        MenuItem* zoomOut = item("ViewZoomOut");
        QCOMPARE(zoomIn->Text(), QStringLiteral("Zoom In"));
        QCOMPARE(zoomOut->Text(), QStringLiteral("Zoom Out"));
        QCOMPARE(zoomIn->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(zoomOut->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        // The search starts at the View menu and not at the whole model, which shows that the
        // items stand there and not merely somewhere in the bar.
        QVERIFY(item("ViewMenu")->Child(QStringLiteral("ViewZoomIn")));
        QVERIFY(item("ViewMenu")->Child(QStringLiteral("ViewZoomOut")));

        window->canvas()->setFocus();
        QTest::keyClick(window->canvas(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(window->canvas()->zoom(), 1.25);
        QCOMPARE(window->zoomButton()->Caption(), QStringLiteral("125%"));
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, 1.25);
        // Zooming changes the view and not the document, so it leaves no modified flag.
        QVERIFY(!window->Modified());
    }

    // Zoom In and Zoom Out go to the next level of the View > Zoom list, whichever way they are asked for:
    // the keys typed into the canvas, the menu items, or Ctrl with the wheel.
    void zoomStepsGoThroughTheZoomLevels_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Each pair gives the level before and after one step. 200% to 300% shows that a step
        // follows the list and is not a fixed amount, and 800% to 800% that the last level stays
        // put. The second list does the same downwards, ending at 25%.
        const QList<std::pair<QString, QString>> in { { "25%", "50%" }, { "75%", "100%" }, { "100%", "125%" },
            { "175%", "200%" }, { "200%", "300%" }, { "400%", "800%" }, { "800%", "800%" } };
        for (const char* how : { "Ctrl+=", "Zoom In", "wheel up" }) {
            for (const auto& [from, to] : in)
                QTest::addRow("%s from %s", how, qPrintable(from)) << QString::fromLatin1(how) << from << to;
        }
        const QList<std::pair<QString, QString>> out { { "800%", "400%" }, { "300%", "200%" }, { "200%", "175%" },
            { "125%", "100%" }, { "100%", "75%" }, { "25%", "25%" } };
        for (const char* how : { "Ctrl+-", "Zoom Out", "wheel down" }) {
            for (const auto& [from, to] : out)
                QTest::addRow("%s from %s", how, qPrintable(from)) << QString::fromLatin1(how) << from << to;
        }
    }
    void zoomStepsGoThroughTheZoomLevels()
    {
        QFETCH(QString, how);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // A level's place in the list is also the index of its menu item. indexOf gives -1 for a
        // text that is not listed, which choose would take as "no index", so it is ruled out
        // first.
        const int32_t start = int32_t(ZoomLevels::levels().indexOf(from));
        QVERIFY(start >= 0);
        QVERIFY(choose("ViewZoomOption", start));
        QCOMPARE(window->zoomButton()->Caption(), from);

        DrawingCanvas* canvas = window->canvas();
        canvas->setFocus();
        const QPoint at(50, 50);
        // The turn is passed as a vertical angle with an empty pixel distance, as a plain mouse
        // wheel reports it; 120 units are one notch.
        const auto turn = [&](int delta) {
            QWheelEvent wheel(QPointF(at), QPointF(canvas->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(canvas, &wheel);
        };
        if (how == "Ctrl+=")
            QTest::keyClick(canvas, Qt::Key_Equal, Qt::ControlModifier);
        else if (how == "Ctrl+-")
            QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
        else if (how == "wheel up")
            turn(120);
        else if (how == "wheel down")
            turn(-120);
        else
            QVERIFY(choose(how == "Zoom In" ? "ViewZoomIn" : "ViewZoomOut"));

        QCOMPARE(window->zoomButton()->Caption(), to);
        // Label, canvas, ruler and menu must all agree, because each shows the zoom in its own way
        // and one left behind would mislead the user.
        QCOMPARE(canvas->zoom(), ZoomLevels::factor(to));
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, ZoomLevels::factor(to));
        QCOMPARE(checkedZoomLevels(), QStringList { to });
    }

    void ctrlWithTheWheelZoomsThroughTheSameSteps_data()
    {
        QTest::addColumn<QList<int>>("turns"); // angle units, 120 a notch
        QTest::addColumn<double>("zoom");
        QTest::newRow("a notch up") << QList<int> { 120 } << 1.25;
        QTest::newRow("two notches down") << QList<int> { -120, -120 } << 0.5;
        // Small turns are added up until they make a notch: 60 + 30 + 30 = 120 gives one step,
        // from 100% to 125%. The 60 in a row below stays under a notch and changes nothing.
        QTest::newRow("half notches add up") << QList<int> { 60, 30, 30 } << 1.25;
        QTest::newRow("three notches up") << QList<int> { 360 } << 1.75;
        QTest::newRow("half a notch is nothing yet") << QList<int> { 60 } << 1.0;
        // 720 units are six notches, but only three levels lie below 100%, so the zoom stops at
        // 25%. In the next row ten notches meet seven levels above and stop at 800%.
        QTest::newRow("down past the least") << QList<int> { -720 } << 0.25;
        QTest::newRow("up past the most") << QList<int> { 1200 } << 8.0;
    }
    void ctrlWithTheWheelZoomsThroughTheSameSteps()
    {
        QFETCH(QList<int>, turns);
        QFETCH(double, zoom);
        DrawingCanvas* canvas = window->canvas();
        const QPoint at(50, 50);
        for (int turn : turns) {
            QWheelEvent wheel(QPointF(at), QPointF(canvas->mapToGlobal(at)), QPoint(), QPoint(0, turn), Qt::NoButton,
                Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(canvas, &wheel);
        }
        QCOMPARE(canvas->zoom(), zoom);
        QCOMPARE(window->zoomButton()->Caption(), QString::number(zoom * 100) + "%");
        QCOMPARE(window->topRulerCanvas()->ruler()->scale, zoom);
        // With Ctrl held the wheel must only zoom; a position other than 0 would mean that the
        // canvas had scrolled as well.
        QCOMPARE(canvas->vPos(), 0);
    }

    void theWheelWithoutCtrlScrollsAndDoesNotZoom()
    {
        DrawingCanvas* canvas = window->canvas();
        const QPoint at(50, 50);
        QWheelEvent wheel(QPointF(at), QPointF(canvas->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas, &wheel);
        QCOMPARE(canvas->zoom(), 1.0);
        // One notch down moves the view by 15 and leaves the zoom alone.
        QCOMPARE(canvas->vPos(), 15);
    }

    // Edits made through the window's own controls, each one step on the undo stack.
    void edit(const QString& how)
    {
        // Every edit here is expected to add exactly one undo step. All but "draw" work on an
        // existing shape: "arrow", "clear" and "paste" need it selected, and "drag" has to start
        // on it at (40, 40), so addSelected comes first. An unknown word does nothing.
        DrawingCanvas* canvas = window->canvas();
        if (how == "draw") {
            window->SelectTool(WNDDrawWindow::kRectangleTool);
            CanvasMouse(canvas).pressDragRelease(QPoint(200, 150), { QPoint(230, 170), QPoint(260, 190) });
        } else if (how == "drag") {
            CanvasMouse(canvas).pressDragRelease(QPoint(40, 40), { QPoint(45, 42), QPoint(52, 47) });
        } else if (how == "arrow") {
            canvas->setFocus();
            QTest::keyClick(canvas, Qt::Key_Right);
        } else if (how == "clear") {
            QVERIFY(choose("EditClear"));
        } else if (how == "paste") {
            // Copy leaves the undo stack alone, so the pair still counts as one step, the paste.
            QVERIFY(choose("EditCopy"));
            QVERIFY(choose("EditPaste"));
        }
    }
    // The mark in the title, the flag, and Save and Revert To Saved, which follow it.
    QString mark()
    {
        // Each place holds a letter or a dash. "*MSR" is a changed document that has a file,
        // "*MS-" a changed one that was never saved, and "----" one that equals its file.
        menus().runEnablingPass();
        return QStringLiteral("%1%2%3%4")
            .arg(window->isWindowModified() ? "*" : "-", window->Modified() ? "M" : "-",
                item("FileSave")->Enabled() ? "S" : "-", item("FileRevertToSaved")->Enabled() ? "R" : "-");
    }

    void theModifiedMarkSaysWhetherTheDocumentDiffersFromItsFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("drawing a rectangle") << "draw";
        QTest::newRow("dragging a shape") << "drag";
        QTest::newRow("an arrow key step") << "arrow";
        QTest::newRow("Edit > Clear") << "clear";
        QTest::newRow("Copy and Paste") << "paste";
    }
    void theModifiedMarkSaysWhetherTheDocumentDiffersFromItsFile()
    {
        QFETCH(QString, how);
        QTemporaryDir folder;
        addSelected("RECT");
        // The project text stands for the document's content. Compared before and after, it shows
        // that undo and redo restore the document itself and not only the mark.
        const QString untouched = window->canvas()->ProjectFileText(QStringLiteral("1"));
        edit(how);
        QCOMPARE(undoMenuTexts(*window->uMgr()).size(), 1);
        const QString edited = window->canvas()->ProjectFileText(QStringLiteral("1"));
        QVERIFY(edited != untouched);
        // Untitled: nothing to revert to.
        QCOMPARE(mark(), QStringLiteral("*MS-"));

        // Save As takes this path from the queue, and from then on the document has a file, which
        // is what makes Revert To Saved possible.
        dialogs().fileAnswers.enqueue(folder.filePath(QStringLiteral("u1.zplw")));
        choose("FileSaveAs");
        QCOMPARE(window->Title(), QStringLiteral("u1.zplw"));
        QCOMPARE(mark(), QStringLiteral("----"));
        // Undo leaves the saved state, Redo comes back to it.
        QVERIFY(!choose("EditUndo"));
        QCOMPARE(window->canvas()->ProjectFileText(QStringLiteral("1")), untouched);
        QCOMPARE(mark(), QStringLiteral("*MSR"));
        choose("EditRedo");
        QCOMPARE(window->canvas()->ProjectFileText(QStringLiteral("1")), edited);
        QCOMPARE(mark(), QStringLiteral("----"));
        choose("EditUndo");
        QCOMPARE(mark(), QStringLiteral("*MSR"));
        // Saved while undone, the saved state is the one before the edit.
        choose("FileSave");
        // This save moves the saved point to the undone state. The redo that cleared the mark
        // before must now set it, and the undo must clear it.
        QCOMPARE(mark(), QStringLiteral("----"));
        choose("EditRedo");
        QCOMPARE(mark(), QStringLiteral("*MSR"));
        choose("EditUndo");
        QCOMPARE(mark(), QStringLiteral("----"));
        QCOMPARE(window->Title(), QStringLiteral("u1.zplw"));
    }

    // Undoing a removal must give back the document that was there: the first area listed wins where areas
    // overlap, so a shape put back anywhere but its old place changes the page while the mark says the
    // document equals its file. Each step is checked: the drawing order, the rows, every shape found at its
    // place, the returned shape selected; back at the saved state, the mark is off and a save writes the file's
    // bytes again.
    void undoingARemovalPutsTheShapeBackInItsPlace_data()
    {
        QTest::addColumn<QStringList>("steps"); // "delete X", "draw", "back", "undo", "redo"
        // One entry per step, in the same order as the steps: the test reads both lists with the
        // same index, so they must be equally long.
        QTest::addColumn<QStringList>("orders"); // the drawing order after each step, bottom first
        QTest::newRow("the first of three") << QStringList { "delete A", "undo" } << QStringList { "B, C", "A, B, C" };
        QTest::newRow("the middle one") << QStringList { "delete B", "undo" } << QStringList { "A, C", "A, B, C" };
        QTest::newRow("the last one") << QStringList { "delete C", "undo" } << QStringList { "A, B", "A, B, C" };
        QTest::newRow("two, undone in turn")
            << QStringList { "delete A", "delete C", "undo", "undo" } << QStringList { "B, C", "B", "B, C", "A, B, C" };
        // The second removal happens in a shorter list: once A is gone, B stands first. Undone in
        // reverse order, B goes back in front of C and then A in front of B. Undone in any other
        // order, the remembered places would no longer fit.
        QTest::newRow("two from the front, undone in turn")
            << QStringList { "delete A", "delete B", "undo", "undo" } << QStringList { "B, C", "C", "B, C", "A, B, C" };
        QTest::newRow("undo, redo, undo") << QStringList { "delete B", "undo", "redo", "undo" }
                                          << QStringList { "A, C", "A, B, C", "A, C", "A, B, C" };
        // Undoing a drawing removes the shape; redoing it puts it back where it stood when it was taken out.
        QTest::newRow("a drawn shape moved to the back, undone and redone")
            << QStringList { "draw", "back", "undo", "redo" }
            << QStringList { "A, B, C, Rectangle 4", "Rectangle 4, A, B, C", "A, B, C", "Rectangle 4, A, B, C" };
    }
    void undoingARemovalPutsTheShapeBackInItsPlace()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, orders);
        DrawingCanvas& canvas = *window->canvas();
        ListShapes& list = *window->shapeList();
        // The names are set before the save, so they are part of the file that the result is
        // compared with at the end.
        for (const char* name : { "A", "B", "C" }) {
            auto shape = canvas.CreateNewShape(QStringLiteral("RECT"), 20, 20, true, false);
            canvas.RenameShape(shape, QLatin1String(name));
        }
        QTemporaryDir folder;
        dialogs().fileAnswers.enqueue(folder.filePath(QStringLiteral("saved.zplw")));
        choose("FileSaveAs");
        QCOMPARE(mark(), QStringLiteral("----"));
        // The bytes are read now because they are what a later save has to reproduce.
        const QByteArray saved = fileBytes(folder.filePath(QStringLiteral("saved.zplw")));
        QVERIFY(!saved.isEmpty());

        const auto order = [&] {
            QStringList names;
            for (const std::shared_ptr<sItem>& shape : canvas.shapes())
                names << shape->Name;
            return names.join(QStringLiteral(", "));
        };
        for (int i = 0; i < steps.size(); ++i) {
            const QString& step = steps.at(i);
            const QString before = order();
            if (step.startsWith(QLatin1String("delete "))) {
                const QStringList names = before.split(QStringLiteral(", "));
                // The rows are 32 high and stand in drawing order, so the click goes to the middle
                // of the row: for C in "A, B, C" that is 2 * 32 + 16 = 80. Cutting off seven
                // characters removes "delete " and leaves the name.
                CanvasMouse(list.viewport()).click(QPoint(80, int(names.indexOf(step.mid(7))) * 32 + 16));
                QCOMPARE(canvas.GetSelectedShape()->Name, step.mid(7));
                // The click gave the focus to the list; it is moved so that the key arrives at the
                // canvas.
                canvas.setFocus();
                QTest::keyClick(&canvas, Qt::Key_Delete);
            } else if (step == "draw") {
                edit("draw");
            } else if (step == "back") {
                window->_ToolsBack_Action();
            } else {
                // A misspelt step in the table fails here; without this check it would run as a
                // redo.
                QVERIFY(step == "undo" || step == "redo");
                choose(step == "undo" ? "EditUndo" : "EditRedo");
            }
            const QString where = QStringLiteral("step %1 (%2)").arg(i).arg(step);
            QVERIFY2(order() == orders.at(i), qPrintable(where + ": " + order()));
            QStringList rows;
            for (int row = 0; row < list.ListCount(); ++row)
                rows << list.Cell(row, 0);
            QVERIFY2(rows.join(QStringLiteral(", ")) == order(),
                qPrintable(where + ": rows " + rows.join(QStringLiteral(", "))));
            // Looking up each shape must give the place where it really stands, so an index left
            // over from before the removal or return is found out.
            for (size_t place = 0; place < canvas.shapes().size(); ++place)
                QVERIFY2(canvas.GetShapeIndex(canvas.shapes()[place].get()) == int32_t(place), qPrintable(where));
            // A shape that came back is the selection, in the canvas and in the list.
            for (const QString& name : order().split(QStringLiteral(", "))) {
                // A name missing before the step and present after it belongs to a shape that came
                // back. A freshly drawn shape is new and not returned, so that step is left out.
                if (step != "draw" && !before.split(QStringLiteral(", ")).contains(name)) {
                    QVERIFY2(canvas.GetSelectedShape() && canvas.GetSelectedShape()->Name == name, qPrintable(where));
                    QCOMPARE(list.Cell(list.ListIndex(), 0), name);
                }
            }
        }
        // Only the row with the drawn shape ends in another order. Its document differs from the
        // file, so the mark must be on and there are no equal bytes to look for.
        if (orders.last() != QLatin1String("A, B, C")) {
            QCOMPARE(mark(), QStringLiteral("*MSR"));
            return;
        }
        QCOMPARE(mark(), QStringLiteral("----"));
        // The second save goes to another file, and its bytes are compared with those read after
        // the first save.
        dialogs().fileAnswers.enqueue(folder.filePath(QStringLiteral("again.zplw")));
        choose("FileSaveAs");
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("again.zplw"))), saved);
    }

    // What the canvas shows keeps up with every edit made through the window, also while its view is copied
    // from the last composition: before each step the view is painted until it is copied, and after it the
    // canvas must show what a paint from scratch shows.
    void theCanvasShowsEveryEditAtOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("an arrow key step") << QStringList { "arrow" };
        QTest::newRow("dragging a shape") << QStringList { "drag" };
        QTest::newRow("drawing a rectangle") << QStringList { "draw" };
        QTest::newRow("Copy and Paste") << QStringList { "paste" };
        QTest::newRow("a row chosen in the list") << QStringList { "draw", "row" };
        QTest::newRow("Edit > Clear, undone and redone") << QStringList { "clear", "undo", "redo" };
        QTest::newRow("an arrow step on a shape whose removal was undone") << QStringList { "clear", "undo", "arrow" };
        QTest::newRow("a drag undone, then an arrow step") << QStringList { "drag", "undo", "arrow" };
    }
    void theCanvasShowsEveryEditAtOnce()
    {
        QFETCH(QStringList, steps);
        DrawingCanvas* canvas = window->canvas();
        addSelected("RECT");
        for (const QString& step : steps) {
            canvas->setViewCaching(true);
            const int64_t copied = canvas->viewCache().copies();
            // The same view is painted three times with nothing changed in between. All pictures
            // must be equal, and the counter must have grown, which proves that the view really
            // was copied before the step is tried.
            const QImage before = canvas->grab().toImage();
            QCOMPARE(canvas->grab().toImage(), before);
            QCOMPARE(canvas->grab().toImage(), before);
            QVERIFY(canvas->viewCache().copies() > copied);

            if (step == "undo" || step == "redo") {
                choose(step == "undo" ? "EditUndo" : "EditRedo");
            } else if (step == "row") {
                // The height of 16 is the middle of the first row, so this selects the shape at
                // place 0.
                CanvasMouse(window->shapeList()->viewport()).click(QPoint(80, 16));
                QCOMPARE(canvas->GetShapeIndex(canvas->GetSelectedShape().get()), 0);
            } else {
                edit(step);
            }
            const QImage shown = canvas->grab().toImage();
            // The step must be visible. Without this check, an edit that changed nothing would
            // pass the comparison below unnoticed.
            QVERIFY2(shown != before, qPrintable(step));
            // With copying off the canvas paints itself anew. Any difference from the picture just
            // taken is something the copy failed to update. The next round switches copying on
            // again.
            canvas->setViewCaching(false);
            QVERIFY2(canvas->grab().toImage() == shown, qPrintable(step));
        }
    }

    void aChangeTheHistoryDoesNotHoldKeepsTheMarkUntilSaved()
    {
        QTemporaryDir folder;
        addSelected("RECT");
        dialogs().fileAnswers.enqueue(folder.filePath(QStringLiteral("u2.zplw")));
        choose("FileSaveAs");
        QCOMPARE(mark(), QStringLiteral("----"));
        const GradientCanvas& strip = *window->toolStrip();
        // The strip is searched from left to right at half its height until the button is found,
        // so the test does not depend on the button's position. The click lands two pixels inside
        // its left edge.
        int x = 0;
        while (x < strip.width() && strip.IsOnButton(x, strip.height() / 2) != WNDDrawWindow::kEffectsMapButton)
            ++x;
        CanvasMouse(window->toolStrip()).click(QPoint(x + 2, strip.height() / 2));
        QCOMPARE(window->canvas()->imageMapType(), 1);
        QCOMPARE(mark(), QStringLiteral("*MSR"));
        edit("arrow");
        choose("EditUndo");
        // The arrow step is undone and the history is back where it stood at the save, but the map
        // type still differs from the file. The mark must therefore stay, and only the save below
        // clears it.
        QCOMPARE(mark(), QStringLiteral("*MSR"));
        choose("FileSave");
        QCOMPARE(mark(), QStringLiteral("----"));
        // After that save the history alone decides again: redoing the arrow step sets the mark
        // and undoing it clears it.
        choose("EditRedo");
        QCOMPARE(mark(), QStringLiteral("*MSR"));
        choose("EditUndo");
        QCOMPARE(mark(), QStringLiteral("----"));
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the generated moc code has to be
// included after it, or the program does not link.
PW_TEST_MAIN(tst_DrawWindowMenus)
#include "tst_DrawWindowMenus.moc"
