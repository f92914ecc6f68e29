// The shared menu model: the shortcut notation, lookups without regard to case, item arrays, bars that
// share one set of menus, the layered enabling pass and the dispatch of a chosen item.
#include "framework/MenuItemClasses.h"
#include "framework/MenuModel.h"
#include "framework/MenuShortcut.h"
#include "framework/Services.h"
#include "support/Fakes.h"
#include "support/MenuTesting.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Makes an item that is not in a menu yet; the caller passes it on to Append, Insert or
// InstallClone, which take it over. An index below 0 is not set at all, so the item is no array
// member.
std::unique_ptr<MenuItem> item(
    const QString& name, const QString& text, const QString& shortcut = {}, bool autoEnable = true, int32_t index = -1)
{
    auto made = std::make_unique<MenuItem>();
    made->setName(name);
    made->setAutoEnable(autoEnable);
    if (index >= 0)
        made->setIndex(index);
    made->setText(text);
    made->setKeyboardShortcut(shortcut);
    return made;
}

// An item class with an enabling event and an action of its own.
class OwnActionItem final : public MenuItem {
public:
    int actions = 0;
    // Read anew at each enabling pass, so a test can switch the item off between two dispatches.
    bool enable = true;
    void EnableMenu() override { setEnabled(enable); }
    bool Action() override
    {
        ++actions;
        return true;
    }
    // Tells the enabling pass that the class carries out the item itself. An item with no handler
    // anywhere would otherwise be disabled at the end of the pass.
    bool hasOwnAction() const override { return true; }
};

// Removes itself at the first enabling pass, as a window entry whose window is gone does.
class SelfRemovingItem final : public MenuItem {
public:
    // The menu changes while the pass is walking through it, and the item is removed from within
    // its own method, so the pass may not rely on either staying in place.
    void EnableMenu() override { Parent()->Remove(this); }
};

}

// The tests share one pattern: fill the model, bind handlers in the tables of windows or of the
// application, bring windows to the front, then run a pass, dispatch an item or press its key.
// Handlers write their owner and the item's name to one list, so comparing that list shows who was
// asked, in what order, and that nobody else was.
class tst_MenuModel : public TestSupport::TestCase {
    Q_OBJECT

    MenuModel* model = nullptr;
    MenuCallLog log;
    // Another name for the log's own list, so lines written by a test's lambda and by log.record
    // keep their common order.
    QStringList& calls = log.calls;

    // File (New Cmd+N, Open Cmd+O, Save off), Tools (an array 0, 2, 3), View > Zoom (array member 0).
    void buildSmallBar()
    {
        // The menu takes the item over and returns a plain pointer to it, through which the
        // entries are added.
        MenuItem* file = model->bar().Append(item("FileMenu", "File"));
        file->Append(item("FileNew", "New...", "Cmd+N"));
        // The capital P matters: tests look this item up and bind its handlers under other
        // spellings.
        file->Append(item("FileOPen", "Open...", "Cmd+O"));
        // Without AutoEnable every pass starts with Save disabled, and it stays so unless the
        // item, the application or a window enables it.
        file->Append(item("FileSave", "Save", "Cmd+S", false));
        file->Append(item("UntitledMenu9", "-"));
        MenuItem* tools = model->bar().Append(item("ToolsMenu", "Tools"));
        tools->Append(item("ToolsToolItem", "Selection Tool", "Cmd+0", true, 0));
        // Index 1 is left out, so an index and a position in the menu differ: Rectangle has index
        // 2 but stands second.
        tools->Append(item("ToolsToolItem", "Rectangle", "Cmd+1", true, 2));
        tools->Append(item("ToolsToolItem", "Circle", "Cmd+2", true, 3));
        MenuItem* view = model->bar().Append(item("ViewMenu", "View"));
        // Zoom has AutoEnable off, so when it is enabled after a pass that comes from its entries.
        MenuItem* zoom = view->Append(item("ViewZoom", "Zoom", {}, false));
        zoom->Append(item("ViewZoomOption", "25%", {}, true, 0));
        view->Append(item("ViewGuides", "Hide Guides"));
    }

protected:
    void initTest() override
    {
        // The model is fetched again for each test, and the tests count on an empty bar: after
        // buildSmallBar exactly three menus are expected.
        model = &Service<MenuModel>::get();
        calls.clear();
    }

private Q_SLOTS:
    void notationBecomesKeySequence_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QKeySequence>("expected");
        // Command is written as Qt::CTRL, which Qt itself maps to the Command key on macOS and to
        // Ctrl elsewhere.
        QTest::newRow("command") << "Cmd+N" << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("command shift") << "Cmd+Shift+S" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("option") << "Cmd+Option+I" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I);
        QTest::newRow("words with dashes") << "command-option-T" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T);
        QTest::newRow("comma") << "Cmd+," << QKeySequence(Qt::CTRL | Qt::Key_Comma);
        QTest::newRow("question mark") << "Cmd+?" << QKeySequence(Qt::CTRL | Qt::Key_Question);
        QTest::newRow("colon") << "Cmd+:" << QKeySequence(Qt::CTRL | Qt::Key_Colon);
        QTest::newRow("semicolon") << "Cmd+;" << QKeySequence(Qt::CTRL | Qt::Key_Semicolon);
        QTest::newRow("digit") << "Cmd+0" << QKeySequence(Qt::CTRL | Qt::Key_0);
        // The separator can be the key as well: after "Cmd+" the second plus is the key, so
        // splitting the text at every plus would lose it. The same holds for the minus in the next
        // row, as dashes also separate.
        QTest::newRow("plus key") << "Cmd++" << QKeySequence(Qt::CTRL | Qt::Key_Plus);
        QTest::newRow("minus key") << "Cmd+-" << QKeySequence(Qt::CTRL | Qt::Key_Minus);
        QTest::newRow("lower-case words and key") << "cmd+shift+z" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("named key") << "Cmd+F5" << QKeySequence(Qt::CTRL | Qt::Key_F5);
        // The Mac's Control key is not Command, so it becomes Qt::META and not Qt::CTRL.
        QTest::newRow("mac control") << "Control+K" << QKeySequence(Qt::META | Qt::Key_K);
        QTest::newRow("empty") << "" << QKeySequence();
        // Notation without a usable key gives no shortcut at all, not one made of the part that
        // was understood.
        QTest::newRow("modifier alone") << "Cmd+" << QKeySequence();
        QTest::newRow("unknown key name") << "Cmd+Bogus" << QKeySequence();
    }
    void notationBecomesKeySequence()
    {
        QFETCH(QString, notation);
        QFETCH(QKeySequence, expected);
        QCOMPARE(MenuShortcut::toKeySequence(notation), expected);
    }

    void namesAreFoundWithoutRegardToCase()
    {
        buildSmallBar();
        MenuItem* open = model->Child("FileOPen");
        QVERIFY(open);
        QCOMPARE(model->Child("FileOpen"), open);
        QCOMPARE(model->Child("fileopen"), open);
        QCOMPARE(model->Child("FILEOPEN"), open);
        QCOMPARE(model->Child("ViewZoomOption", 0)->Text(), QStringLiteral("25%"));
        // The number is the member's index and not its place; as a place, 2 would be Circle.
        QCOMPARE(model->Child("toolstoolitem", 2)->Text(), QStringLiteral("Rectangle"));
        QVERIFY(!model->Child("ToolsToolItem", 1));
        QVERIFY(!model->Child("NoSuchItem"));
        QCOMPARE(model->bar().Child("filemenu")->Child("FILENEW")->Text(), QStringLiteral("New..."));
    }

    void clonesJoinTheirArrayAfterTheHighestIndex()
    {
        buildSmallBar();
        // The array's highest index is 0, so the clones get 1 and 2 and are added at the end of
        // the submenu that holds the array.
        for (const char* caption : { "50%", "75%" })
            model->InstallClone(item("ViewZoomOption", caption));
        MenuItem* zoom = model->Child("ViewZoom");
        QCOMPARE(zoom->Count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(zoom->Item(i)->Index(), i);
        QCOMPARE(model->Child("ViewZoomOption", 2)->Text(), QStringLiteral("75%"));
        QCOMPARE(zoom->menu()->actions().size(), 3);
        QCOMPARE(zoom->menu()->actions().at(2)->text(), QStringLiteral("75%"));
        // No member of that name: nothing to join.
        QVERIFY(!model->InstallClone(item("NoArray", "x")));
    }

    void everyBarShowsTheSameMenus()
    {
        buildSmallBar();
        QMainWindow first, second;
        first.setMenuBar(model->createMenuBar());
        second.setMenuBar(model->createMenuBar());
        QCOMPARE(first.menuBar()->actions().size(), 3);
        // Both bars hold the very same QAction objects, not copies, which is why one change to an
        // item shows in each window.
        QCOMPARE(first.menuBar()->actions(), second.menuBar()->actions());

        model->Child("ToolsToolItem", 2)->setChecked(true);
        model->Child("FileNew")->setText("Brand New");
        for (QMainWindow* window : { &first, &second }) {
            QMenu* tools = window->menuBar()->actions().at(1)->menu();
            QVERIFY(tools->actions().at(1)->isChecked());
            QCOMPARE(window->menuBar()->actions().at(0)->menu()->actions().at(0)->text(), QStringLiteral("Brand New"));
        }

        // Added later: a member, a submenu under a plain item, a whole menu.
        model->InstallClone(item("ViewZoomOption", "50%"));
        // Hide Guides has been a plain entry so far. Its first child turns it into a submenu, and
        // the bars made earlier must follow.
        MenuItem* guides = model->Child("ViewGuides");
        guides->Append(item("GuidesColour", "Colour"));
        // The new menu goes in second place, so View moves from position 2 to 3 in the checks
        // below.
        model->bar().Insert(1, item("EditMenu", "&Edit"));
        for (QMainWindow* window : { &first, &second }) {
            const QList<QAction*> menus = window->menuBar()->actions();
            QCOMPARE(menus.size(), 4);
            QCOMPARE(menus.at(1)->text(), QStringLiteral("&Edit"));
            QMenu* view = menus.at(3)->menu();
            QCOMPARE(view->actions().at(0)->menu()->actions().size(), 2);
            QVERIFY(view->actions().at(1)->menu());
            QCOMPARE(view->actions().at(1)->menu()->actions().at(0)->text(), QStringLiteral("Colour"));
        }

        model->bar().Remove(model->Child("EditMenu"));
        QCOMPARE(first.menuBar()->actions().size(), 3);
        QCOMPARE(second.menuBar()->actions().size(), 3);
    }

    void ampersandIsTextExceptInMenuTitles()
    {
        buildSmallBar();
        MenuItem* entry = model->Child("FileMenu")->Append(item("WindowEntry", "Tom & Jerry"));
        // Qt reads a single ampersand as the mark of a mnemonic, so the action needs it doubled;
        // Text() still returns what was set. In a menu title such as "&Edit" the mark is meant and
        // stays single.
        QCOMPARE(entry->action()->text(), QStringLiteral("Tom && Jerry"));
        QCOMPARE(entry->Text(), QStringLiteral("Tom & Jerry"));
    }

    void aShortcutBelongsToOneItem()
    {
        buildSmallBar();
        MenuItem* special = model->Child("FileMenu")->Append(item("EditSpecialCharacters", "Special", "Cmd+Option+T"));
        MenuItem* toolbar = model->Child("ViewMenu")->Append(item("ViewShowToolbar", "Show Toolbar"));
        QCOMPARE(special->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
        // The last item to ask for a key gets it, even when written in the other notation, and the
        // earlier holder loses both its action's shortcut and its stored text. Qt fires neither of
        // two enabled actions that share a key in one window.
        toolbar->setKeyboardShortcut("command-option-T");
        QCOMPARE(toolbar->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
        QVERIFY(special->action()->shortcut().isEmpty());
        QVERIFY(special->KeyboardShortcut().isEmpty());
        // Setting it again on the holder changes nothing.
        toolbar->setKeyboardShortcut("Cmd+Option+T");
        QCOMPARE(toolbar->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));
        MenuItem* quit = model->Child("FileMenu")->Append(item("FileQuit", "Quit", "Cmd+Q"));
        // Setting the bare letter means Command with that letter, the same key the item already
        // has, so it must not take the key from itself.
        quit->setCommandKey("Q");
        QCOMPARE(quit->KeyboardShortcut(), QStringLiteral("Cmd+Q"));
        QCOMPARE(quit->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }

    void enablingPassRunsItsLayersInOrder()
    {
        buildSmallBar();
        auto own = std::make_unique<OwnActionItem>();
        own->setName("HelpOwn");
        own->setAutoEnable(false);
        OwnActionItem* ownItem = static_cast<OwnActionItem*>(model->Child("FileMenu")->Append(std::move(own)));

        RecordingMenuWindow window;
        // These handlers do not run here. They are bound because the end of the pass disables
        // entries that nobody would carry out, which would hide what the layers did.
        for (const char* name : { "FileNew", "FileSave", "ToolsToolItem" })
            log.record(window.table, QLatin1String(name), "window");
        QStringList layers;
        model->setApplicationEnabling([&] {
            layers << "application";
            QVERIFY(model->Child("FileNew")->Enabled()); // AutoEnable already applied
            QVERIFY(ownItem->Enabled()); // the item's own event already ran
            model->Child("FileSave")->setEnabled(true);
            // The application switches New off and the window switches it on again; New ends
            // enabled just because the window's layer runs later.
            model->Child("FileNew")->setEnabled(false);
        });
        window.enabling = [&] {
            layers << "window";
            model->Child("FileNew")->setEnabled(true);
            model->Child("ToolsToolItem", 3)->setEnabled(false);
        };
        QVERIFY(showActive(&window));
        model->Child("FileSave")->setEnabled(false);
        model->runEnablingPass();
        QCOMPARE(layers, QStringList({ "application", "window" }));
        QVERIFY(model->Child("FileSave")->Enabled());
        QVERIFY(model->Child("FileNew")->Enabled());
        // The handler is bound to the name shared by all members, while enabling works on one
        // member, so index 3 can be off by itself.
        QVERIFY(!model->Child("ToolsToolItem", 3)->Enabled());
        QVERIFY(!model->Child("ToolsToolItem", 3)->action()->isEnabled());

        // The next pass starts again from AutoEnable.
        model->setApplicationEnabling({});
        window.enabling = {};
        model->runEnablingPass();
        QVERIFY(!model->Child("FileSave")->Enabled());
        QVERIFY(model->Child("ToolsToolItem", 3)->Enabled());
    }

    void submenuParentFollowsItsEntries()
    {
        buildSmallBar();
        // With a handler for its name the entry "25%" counts as one that can be carried out.
        // Otherwise the pass would disable it, and Zoom with it, before the test changes anything.
        log.record(model->applicationHandlers(), "ViewZoomOption", "application");
        MenuItem* zoom = model->Child("ViewZoom");
        model->runEnablingPass();
        QVERIFY(zoom->Enabled()); // AutoEnable off, but "25%" is enabled
        model->setApplicationEnabling([&] { model->Child("ViewZoomOption", 0)->setEnabled(false); });
        model->runEnablingPass();
        QVERIFY(!zoom->Enabled());
        QVERIFY(model->Child("ViewMenu")->action()->isEnabled()); // menu titles always are
    }

    // An entry that nothing would carry out (no action of its class, no handler of its name in the tool
    // window in front, the front window or the application) is disabled at the end of every pass, and a
    // submenu holding only such entries with it, so a click or a shortcut is never lost without a sign.
    void entriesNothingCarriesOutAreDisabled()
    {
        buildSmallBar();
        MenuItem* edit = model->bar().Append(item("EditMenu", "Edit"));
        MenuItem* find = edit->Append(item("EditFind", "Find"));
        find->Append(item("FindFind", "Find", "Cmd+F"));
        find->Append(item("FindFindAgain", "Find Again", "Cmd+G"));
        edit->Append(item("EditCut", "Cut", "Cmd+X"));
        edit->Append(item("EditCopy", "Copy", "Cmd+C"));
        // Has an action but no handler of its name in any table, so it shows that hasOwnAction
        // alone keeps an entry enabled.
        struct Own final : MenuItem {
            bool Action() override { return true; }
            bool hasOwnAction() const override { return true; }
        };
        auto own = std::make_unique<Own>();
        own->setName("HelpOwn");
        own->setText("Own");
        edit->Append(std::move(own));

        RecordingMenuWindow document;
        RecordingMenuWindow inspector(Qt::Tool);
        document.setMenuBar(model->createMenuBar());
        log.record(model->applicationHandlers(), "FileNew", "application");
        log.record(document.table, "FileOpen", "document", false); // answering false still carries it out
        log.record(document.table, "ToolsToolItem", "document");
        log.record(inspector.table, "EditCopy", "inspector");
        QVERIFY(showActive(&document));
        QVERIFY(showActive(&inspector));
        // The inspector is active, but a window of type Qt::Tool is never taken as the front
        // window, so the document behind it still is.
        QCOMPARE(model->frontWindow(), &document);

        model->runEnablingPass();
        const auto enabled = [&](const char* name) { return model->Child(QLatin1String(name))->Enabled(); };
        QVERIFY(enabled("FileNew"));
        QVERIFY(enabled("FileOPen"));
        QVERIFY(enabled("ToolsToolItem"));
        // The sole handler for Copy is the inspector's, so the tool window in front counts in the
        // pass too.
        QVERIFY(enabled("EditCopy"));
        QVERIFY(enabled("HelpOwn"));
        QVERIFY(!enabled("ViewGuides"));
        QVERIFY(!enabled("EditCut"));
        QVERIFY(!enabled("FindFind"));
        QVERIFY(!enabled("FindFindAgain"));
        // Find itself has AutoEnable on, yet it is disabled because neither of its entries can be
        // carried out.
        QVERIFY(!enabled("EditFind"));
        QVERIFY(!model->Child("FindFind")->action()->isEnabled());
        QVERIFY(model->Child("EditMenu")->action()->isEnabled()); // menu titles always are

        // The inspector gone, its Copy has nobody to carry it out; Cmd+F reaches nobody either.
        inspector.close();
        QVERIFY(showActive(&document));
        QTest::keyClick(&document, Qt::Key_F, Qt::ControlModifier);
        // This key has a handler and proves that key presses reach the menu at all; the list would
        // otherwise be empty for the wrong reason.
        QTest::keyClick(&document, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(!enabled("EditCopy"));
        QCOMPARE(calls, QStringList({ "application:FileNew" }));
    }

    void itemMayRemoveItselfDuringThePass()
    {
        buildSmallBar();
        auto gone = std::make_unique<SelfRemovingItem>();
        gone->setName("WindowEntry");
        gone->setText("Untitled 1");
        QPointer<MenuItem> entry = model->Child("FileMenu")->Append(std::move(gone));
        const int before = model->Child("FileMenu")->Count();
        model->runEnablingPass();
        QCOMPARE(model->Child("FileMenu")->Count(), before - 1);
        QVERIFY(!model->Child("WindowEntry"));
        // The removed item is still used here, so it must outlive the pass. It is deleted later
        // from the event loop, which the last check runs while it waits.
        QVERIFY(!model->Child("FileMenu")->menu()->actions().contains(entry->action()));
        QTRY_VERIFY(!entry);
    }

    void dispatchGoesToTheFrontWindowThenTheApplication()
    {
        buildSmallBar();
        RecordingMenuWindow window;
        // No item has this name, so the binding must have no effect on Save.
        log.record(window.table, "FileSaveX", "window");
        log.record(window.table, "FileNew", "window", false);
        log.record(window.table, "ToolsToolItem", "unused");
        // Binds the name a second time in another case. The new handler takes the place of the
        // first, as "unused" does not turn up among the calls. This form of handler is given the
        // index of the member chosen.
        window.table.AddMenuHandler("toolstoolitem", [&](int32_t index) {
            calls << QStringLiteral("window:tool %1").arg(index);
            return true;
        });
        log.record(model->applicationHandlers(), "FileNew", "application");
        model->AddMenuHandler("FileOpen", [&] {
            calls << "application:FileOpen";
            return true;
        });
        QVERIFY(showActive(&window));

        // An answer of false means not handled and passes the item on; true from any handler ends
        // the search and is what dispatch returns.
        QVERIFY(model->dispatch(model->Child("FileNew"))); // the window answers false: the application gets it
        QVERIFY(model->dispatch(model->Child("FileOPen"))); // bound as "FileOpen"
        QVERIFY(model->dispatch(model->Child("ToolsToolItem", 2)));
        QVERIFY(!model->dispatch(model->Child("FileSave"))); // disabled
        QVERIFY(!model->dispatch(model->Child("ViewGuides"))); // bound nowhere
        QCOMPARE(
            calls, QStringList({ "window:FileNew", "application:FileNew", "application:FileOpen", "window:tool 2" }));
    }

    void itemClassActionGoesFirst()
    {
        buildSmallBar();
        auto own = std::make_unique<OwnActionItem>();
        own->setName("FileNew2");
        auto* ownItem = static_cast<OwnActionItem*>(model->Child("FileMenu")->Append(std::move(own)));
        log.record(model->applicationHandlers(), "FileNew2", "application");
        QVERIFY(model->dispatch(ownItem));
        QCOMPARE(ownItem->actions, 1);
        QVERIFY(calls.isEmpty());
        // No pass is run by hand after this change: dispatch runs one itself before it decides
        // whether the item may act.
        ownItem->enable = false; // its own enabling event disables it
        QVERIFY(!model->dispatch(ownItem));
        QCOMPARE(ownItem->actions, 1);
    }

    void toolWindowInFrontIsNotTheFrontWindow()
    {
        buildSmallBar();
        model->Child("FileMenu")->Append(item("EditCut", "Cut", "Cmd+X", true));
        RecordingMenuWindow document;
        RecordingMenuWindow inspector(Qt::Tool);
        document.setMenuBar(model->createMenuBar());
        log.record(document.table, "FileSave", "document");
        log.record(document.table, "EditCut", "document");
        log.record(inspector.table, "EditCut", "inspector");
        document.enabling = [&] {
            model->Child("FileSave")->setEnabled(true);
            model->Child("EditCut")->setEnabled(false); // nothing selected on the canvas
        };
        // The tool window's layer runs after the document's, so with the inspector in front Cut
        // ends enabled although the document has just switched it off.
        inspector.enabling = [&] { model->Child("EditCut")->setEnabled(true); };
        QVERIFY(showActive(&document));
        auto* field = new QLineEdit(&inspector);
        QVERIFY(showActive(&inspector));
        field->setFocus();
        QCOMPARE(model->frontWindow(), &document);
        QCOMPARE(model->toolWindowInFront(), &inspector);

        // The key is typed in the inspector, which has no menu bar and no handler for Save, yet it
        // reaches the document.
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        // Typed, Ctrl+X belongs to the text field itself; chosen from the menu it reaches the inspector.
        model->Child("EditCut")->action()->trigger();
        QCOMPARE(calls, QStringList({ "document:FileSave", "inspector:EditCut" }));

        // With the document in front again, Cut is the document's and it is disabled.
        QVERIFY(showActive(&document));
        calls.clear();
        // The inspector is still open but no longer in front, so neither its enabling nor its
        // handler counts.
        QVERIFY(!model->dispatch(model->Child("EditCut")));
        QVERIFY(calls.isEmpty());

        // The document closed while the inspector is in front: no window's handlers but the inspector's.
        QVERIFY(showActive(&inspector));
        document.close();
        // Closing the document leaves no front window; the inspector does not move up into its
        // place.
        QVERIFY(!model->frontWindow());
        QVERIFY(!model->dispatch(model->Child("FileSave")));
        QVERIFY(model->dispatch(model->Child("EditCut")));
        QCOMPARE(calls, QStringList({ "inspector:EditCut" }));
    }

    void shortcutsRunTheEnablingPassFirst()
    {
        buildSmallBar();
        RecordingMenuWindow window;
        window.setMenuBar(model->createMenuBar());
        log.record(window.table, "FileNew", "window");
        log.record(window.table, "FileSave", "window");
        bool modified = false;
        window.enabling = [&] { model->Child("FileSave")->setEnabled(modified); };
        QVERIFY(showActive(&window));

        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // disabled: reaches nobody
        modified = true; // no pass ran since: the shortcut's own pass enables it
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        // Save was pressed twice but is listed once, for the press made while modified was true.
        QCOMPARE(calls, QStringList({ "window:FileNew", "window:FileSave" }));
    }

    void menuOpeningRunsTheEnablingPass()
    {
        buildSmallBar();
        int passes = 0;
        connect(model, &MenuModel::enablingPassDone, this, [&] { ++passes; });
        // The signal is sent directly, so no menu has to open on the screen. Submenus send it too,
        // hence one pass for each of the two.
        Q_EMIT model->Child("FileMenu")->menu()->aboutToShow();
        Q_EMIT model->Child("ViewZoom")->menu()->aboutToShow();
        QCOMPARE(passes, 2);
    }

    void replacedItemKeepsPlaceAndAttributes()
    {
        buildSmallBar();
        MenuItem* old = model->Child("FileSave");
        old->setChecked(true);
        QMainWindow window;
        window.setMenuBar(model->createMenuBar());
        // The model takes over the new item and returns it as a MenuItem. The cast is sound
        // because that is the very object passed in.
        auto* placed = static_cast<OwnActionItem*>(model->replaceItem(old, std::make_unique<OwnActionItem>()));
        QVERIFY(placed);
        QCOMPARE(model->Child("FileSave"), placed);
        QCOMPARE(model->Child("FileMenu")->positionOf(placed), 2);
        QCOMPARE(placed->Text(), QStringLiteral("Save"));
        QCOMPARE(placed->KeyboardShortcut(), QStringLiteral("Cmd+S"));
        QVERIFY(!placed->AutoEnable());
        QVERIFY(placed->Checked());
        QCOMPARE(window.menuBar()->actions().at(0)->menu()->actions().at(2), placed->action());
        // The replacement has AutoEnable off and no handler; its class enables it during the pass
        // and then acts itself.
        QVERIFY(model->dispatch(placed));
        QCOMPARE(placed->actions, 1);

        // The old item, not yet deleted, no longer holds Ctrl+S: the key goes to the replacement at once.
        QVERIFY(old->action()->shortcut().isEmpty());
        QVERIFY(showActive(&window));
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(placed->actions, 2);

        // A submenu parent keeps its entries.
        MenuItem* zoom = model->replaceItem(model->Child("ViewZoom"), std::make_unique<MenuItem>());
        // The entries move over to the new item, so pointers to them remain valid while those to
        // the old parent do not last.
        QCOMPARE(zoom->Count(), 1);
        QCOMPARE(zoom->Item(0)->Text(), QStringLiteral("25%"));
    }

    void itemClassesHaveStandIns()
    {
        MenuItemClasses& classes = Service<MenuItemClasses>::get();
        // A class name that nobody registered gives a plain item and not null, so a menu can still
        // be built with it.
        std::unique_ptr<MenuItem> plain = classes.create("ShowToolbarMenuItem");
        QVERIFY(plain && !dynamic_cast<OwnActionItem*>(plain.get()));
        // The second argument makes the item when the name is not registered.
        std::unique_ptr<MenuItem> standIn
            = classes.create("MICheckForUpdate", [] { return std::make_unique<AppleMenuItem>(); });
        QCOMPARE(standIn->kind(), MenuItem::Kind::ApplicationMenu);
        // On macOS Qt moves actions with this role into the application menu.
        QCOMPARE(standIn->action()->menuRole(), QAction::ApplicationSpecificRole);
        // A registration counts for items created from now on, and its name is found in any case;
        // the plain item made earlier stays as it is.
        classes.registerClass("ShowToolbarMenuItem", [] { return std::make_unique<OwnActionItem>(); });
        QVERIFY(dynamic_cast<OwnActionItem*>(classes.create("showtoolbarmenuitem").get()));
    }

    void quitRunsEveryCloseGuard()
    {
        class GuardedWindow final : public QMainWindow {
        public:
            bool refuse = true;
            int asked = 0;
            void closeEvent(QCloseEvent* event) override
            {
                ++asked;
                // A window that does not accept the close event stays open, which is how a
                // document with unsaved changes holds up the quit.
                event->setAccepted(!refuse);
            }
        };
        MenuItem* file = model->bar().Append(item("FileMenu", "File"));
        auto quitItem = std::make_unique<QuitMenuItem>();
        quitItem->setName("FileQuit");
        quitItem->setText("Quit");
        MenuItem* quit = file->Append(std::move(quitItem));
        GuardedWindow document;
        document.show();
        QVERIFY(QTest::qWaitForWindowExposed(&document));

        // True means that the item was carried out, not that the program ends: Quit counts as done
        // even if a window refuses to close.
        QVERIFY(model->dispatch(quit)); // the user cancels the close: the program goes on
        QCOMPARE(document.asked, 1);
        QVERIFY(document.isVisible());
        QVERIFY(TestSupport::desktop().quitRequests.isEmpty());

        document.refuse = false;
        QVERIFY(model->dispatch(quit));
        QVERIFY(!document.isVisible());
        QCOMPARE(TestSupport::desktop().quitRequests, QList<int>({ 0 }));
    }

    void handlerMayDestroyItsWindow()
    {
        buildSmallBar();
        auto* window = new RecordingMenuWindow;
        // The handler alone shall delete the window, so closing it must not do so as well.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        QPointer<RecordingMenuWindow> guard(window);
        window->table.AddMenuHandler("FileNew", [&] {
            // The window goes together with the table that holds this very handler, so dispatch
            // may use nothing of either once the handler has returned.
            delete guard.data();
            return false; // and the application is still asked
        });
        log.record(model->applicationHandlers(), "FileNew", "application");
        QVERIFY(showActive(window));
        QVERIFY(model->dispatch(model->Child("FileNew")));
        QVERIFY(!guard);
        QCOMPARE(calls, QStringList({ "application:FileNew" }));
    }
};

PW_TEST_MAIN(tst_MenuModel)
#include "tst_MenuModel.moc"
