// The application's menu bar as a window shows it: every menu and item with caption, shortcut, separator,
// submenu and starting state; the accessors; the zoom members added at run time; and commands reaching
// their handlers by name, by menu choice and by shortcut.
#include "app/MenuBar10.h"
#include "app/MenuItemAccessors.h"
#include "app/ViewZoomOption.h"
#include "framework/MenuItemClasses.h"
#include "framework/RuntimeException.h"
#include "framework/Services.h"
#include "support/Fakes.h"
#include "support/MenuTesting.h"
#include "support/TestMain.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Compares two sides of one menu bar: the items of the model behind MenuBar10::instance() and the
// QActions that a window's own QMenuBar shows. The kBar table holds the expected starting state,
// and shownMenu() leads from a path in that table to the QMenu on screen. Tests of commands bind
// recording handlers to the window's table or to the application's, then compare the whole list of
// logged calls. The model is shared by the windows, so a test that changes an item, a handler or a
// class leaves state behind, while accessorsWithoutTheBar needs a model that starts without items.
class DocumentLikeWindow : public RecordingMenuWindow {
public:
    // QMainWindow takes ownership of the bar it is given, so each window asks for one of its own.
    // The actions inside are the model's and are shared between the bars.
    DocumentLikeWindow() { setMenuBar(MenuBar10::instance().createMenuBar()); }
};

// One item of the bar. Rows carry no position: it is counted from their order among the rows of
// the same parent, so a new item must be inserted where the menu shows it. Rows of other parents
// may stand in between.
struct Expected {
    const char* parent; // menu, or "menu/submenu"
    const char* name;
    const char* caption; // "-" for a separator
    const char* shortcut; // Qt's portable text, "" for none
    bool enabled; // before the first enabling pass
    int entries; // a submenu's entries, -1 for an item without
};

// As built; Special Characters gives its Command-Option-T to Show Toolbar.
const Expected kBar[] = {
    { "FileMenu", "FileNew", "New...", "Ctrl+N", true, -1 },
    { "FileMenu", "FileOPen", "Open...", "Ctrl+O", true, -1 },
    { "FileMenu", "FileOpenRecent", "Open Recent", "", false, 2 },
    { "FileMenu", "UntitledMenu9", "-", "", true, -1 },
    { "FileMenu", "FileClose", "Close", "Ctrl+W", true, -1 },
    { "FileMenu", "FileSave", "Save", "Ctrl+S", false, -1 },
    { "FileMenu", "FileSaveAs", "Save As...", "Ctrl+Shift+S", false, -1 },
    { "FileMenu", "FileRevertToSaved", "Revert To Saved", "", false, -1 },
    { "FileMenu", "UntitledMenu8", "-", "", true, -1 },
    { "FileMenu", "FilePreview", "Preview", "", true, -1 },
    { "FileMenu", "FileExport", "Export...", "Ctrl+T", true, -1 },
    { "FileMenu", "UntitledMenu7", "-", "", true, -1 },
    { "FileMenu", "FilePageSetup", "Page Setup", "Ctrl+Shift+P", false, -1 },
    { "FileMenu", "FilePrint", "Print", "Ctrl+P", false, -1 },
    { "FileMenu", "UntitledMenu6", "-", "", true, -1 },
    { "FileMenu", "FileQuit", "Quit", "Ctrl+Q", true, -1 },
    { "FileMenu/FileOpenRecent", "UntitledMenu10", "-", "", true, -1 },
    { "FileMenu/FileOpenRecent", "OpenRecentClearMenu", "Clear Menu", "", true, -1 },
    { "EditMenu", "EditUndo", "Undo", "Ctrl+Z", false, -1 },
    { "EditMenu", "EditRedo", "Redo", "Ctrl+Shift+Z", false, -1 },
    { "EditMenu", "UntitledMenu0", "-", "", true, -1 },
    { "EditMenu", "EditCut", "Cut", "Ctrl+X", true, -1 },
    { "EditMenu", "EditCopy", "Copy", "Ctrl+C", true, -1 },
    { "EditMenu", "EditPaste", "Paste", "Ctrl+V", true, -1 },
    { "EditMenu", "EditClear", "Clear", "Del", true, -1 },
    { "EditMenu", "EditSelectAll", "Select All", "Ctrl+A", false, -1 },
    { "EditMenu", "UntitledSeparator1", "-", "", true, -1 },
    { "EditMenu", "EditChangeBackroundPicture", "Change Image...", "", true, -1 },
    { "EditMenu", "UntitledMenu5", "-", "", true, -1 },
    { "EditMenu", "EditFind", "Find", "", true, 3 },
    { "EditMenu", "EditSpelling", "Spelling", "", true, 3 },
    { "EditMenu", "UntitledMenu4", "-", "", true, -1 },
    { "EditMenu", "EditSpecialCharacters", "Special Characters...", "", true, -1 },
    { "EditMenu", "EditPreferences", "Preferences", "Ctrl+,", false, -1 },
    { "EditMenu/EditFind", "FindFind", "Find", "Ctrl+F", true, -1 },
    { "EditMenu/EditFind", "FindFindAgain", "Find Again", "Ctrl+G", true, -1 },
    { "EditMenu/EditFind", "FindFindPrevious", "Find Previous", "Ctrl+Shift+G", true, -1 },
    { "EditMenu/EditSpelling", "SpellingSpelling", "Spelling", "Ctrl+:", true, -1 },
    { "EditMenu/EditSpelling", "SpellingCheckSpelling", "Check Spelling", "Ctrl+;", true, -1 },
    { "EditMenu/EditSpelling", "SpellingCheckSpellingAsYouType", "Check Spelling As You Type", "", true, -1 },
    { "ToolsMenu", "ToolsShowInspectorWindow", "Show Inspector Window", "Ctrl+Alt+I", true, -1 },
    { "ToolsMenu", "UntitledSeparator", "-", "", true, -1 },
    { "ToolsMenu", "ToolsToolItem", "Selection Tool", "Ctrl+0", true, -1 },
    { "ToolsMenu", "UntitledSeparator0", "-", "", true, -1 },
    { "ToolsMenu", "ToolsToolItem", "Rectangle", "Ctrl+1", true, -1 },
    { "ToolsMenu", "ToolsToolItem", "Circle", "Ctrl+2", true, -1 },
    { "ToolsMenu", "ToolsToolItem", "Polygon", "Ctrl+3", true, -1 },
    { "ViewMenu", "ViewZoom", "Zoom", "", true, 1 },
    { "ViewMenu", "ViewZoomIn", "Zoom In", "Ctrl+=", true, -1 },
    { "ViewMenu", "ViewZoomOut", "Zoom Out", "Ctrl+-", true, -1 },
    { "ViewMenu", "UntitledSeparator3", "-", "", true, -1 },
    { "ViewMenu", "ViewShoHideGuides", "Hide Guides", "", true, -1 },
    { "ViewMenu", "ViewRemoveAllGuides", "Remove All Guides", "", true, -1 },
    { "ViewMenu", "UntitledSeparator5", "-", "", true, -1 },
    { "ViewMenu", "ViewShow", "Show", "", true, 5 },
    { "ViewMenu", "UntitledSeparator2", "-", "", true, -1 },
    { "ViewMenu", "ViewShowToolbar", "Show Toolbar", "Ctrl+Alt+T", true, -1 },
    { "ViewMenu/ViewZoom", "ViewZoomOption", "25%", "", true, -1 },
    { "ViewMenu/ViewShow", "ShowGeneric", "Generic Shape", "", false, -1 },
    { "ViewMenu/ViewShow", "UntitledSeparator4", "-", "", true, -1 },
    { "ViewMenu/ViewShow", "ShowNormal", "Normal Effect", "", false, -1 },
    { "ViewMenu/ViewShow", "ShowMouseDown", "Mouse Down Effect", "", false, -1 },
    { "ViewMenu/ViewShow", "ShowMouseOver", "Mouse Over Effect", "", false, -1 },
    { "WindowMenu", "WindowMInimize", "Minimize", "Ctrl+M", false, -1 },
    { "WindowMenu", "WindowZoom", "Zoom", "", false, -1 },
    { "WindowMenu", "UntitledMenu3", "-", "", true, -1 },
    { "WindowMenu", "WindowBringAllToFront", "Bring All To Front", "", false, -1 },
    { "WindowMenu", "UntitledSeparator6", "-", "", true, -1 },
    { "WindowMenu", "WindowShowMediaBrowser", "Show Media Browser", "", true, -1 },
    { "WindowMenu", "UntitledMenu2", "-", "", true, -1 },
    { "HelpMenu", "HelpZUNOPlotweaveHelp", "ZUNO Plotweave Help", "Ctrl+?", true, -1 },
    { "HelpMenu", "HelpAbout", "About ZUNO Plotweave", "", true, -1 },
    { "HelpMenu", "UntitledSeparator7", "-", "", true, -1 },
    { "HelpMenu", "HelpSubmitFeedbacl", "Submit Feedback", "", true, -1 },
    { "HelpMenu", "HelpOnOpenVersionCheck", "Check For Update...", "", true, -1 },
    { "HelpMenu", "UntitledSeparator8", "-", "", true, -1 },
};

// The QMenu a window's bar shows for "menu" or "menu/submenu", reached through the bar's own actions.
QMenu* shownMenu(QMenuBar* bar, const QString& path)
{
    // For "ViewMenu/ViewZoom" the first name finds the fourth menu, position 3 in the bar, and the
    // second finds entry 0 of that menu. A path without a slash stops at the menu itself.
    const QStringList names = path.split(u'/');
    MenuModel& model = Service<MenuModel>::get();
    MenuItem* menuItem = model.bar().Child(names.at(0));
    if (!menuItem)
        return nullptr;
    // The model and the QMenuBar hold the menus in the same order, so the item's position in the
    // model is also the index of its action. The QMenu is taken from this window's bar and not
    // from the item, so that a test sees what the window shows.
    QMenu* menu = bar->actions().value(model.bar().positionOf(menuItem))->menu();
    if (names.size() > 1) {
        MenuItem* sub = menuItem->Child(names.at(1));
        // The same step one level down, with the position now counted within the parent menu,
        // separators included.
        menu = menu->actions().value(menuItem->positionOf(sub))->menu();
    }
    return menu;
}

}

class tst_MenuBar10 : public TestSupport::TestCase {
    Q_OBJECT

    MenuCallLog log;
    // A short name for the log's own list, not a copy. It has to be declared after log, as members
    // are initialised in the order of their declaration.
    QStringList& calls = log.calls;

protected:
    // Tests compare the complete list, so a call left over from an earlier test would make the
    // next one fail.
    void initTest() override { calls.clear(); }

private Q_SLOTS:
    void barShowsMenusInOrder()
    {
        DocumentLikeWindow window;
        QStringList titles;
        for (QAction* menu : window.menuBar()->actions())
            titles << menu->text();
        // Each title has its access key (Alt+F opens File...).
        QCOMPARE(titles, QStringList({ "&File", "&Edit", "&Tools", "&View", "&Window", "&Help" }));
        // The captions above come from the window and the names here from the model; both orders
        // must agree, because shownMenu() uses a model position as an index into the window's
        // actions.
        QStringList names;
        for (int i = 0; i < MenuBar10::instance().bar().Count(); ++i)
            names << MenuBar10::instance().bar().Item(i)->Name();
        QCOMPARE(names, QStringList({ "FileMenu", "EditMenu", "ToolsMenu", "ViewMenu", "WindowMenu", "HelpMenu" }));
    }

    void everyItemAsBuilt_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("entries");
        // The next free position for each parent path. operator[] starts an unseen path at 0, so
        // FileNew gets 0 and FileOPen 1 under "FileMenu", while UntitledMenu10 starts again at 0
        // under "FileMenu/FileOpenRecent".
        QHash<QString, int> positions;
        for (const Expected& row : kBar) {
            const int position = positions[QString::fromLatin1(row.parent)]++;
            // The position is part of the row's name because names repeat: the four ToolsToolItem
            // rows become "ToolsMenu 2 ToolsToolItem" and the same with 4, 5 and 6.
            QTest::addRow("%s %d %s", row.parent, position, row.name)
                << QString::fromLatin1(row.parent) << position << QString::fromLatin1(row.name)
                << QString::fromLatin1(row.caption) << QString::fromLatin1(row.shortcut) << row.enabled << row.entries;
        }
    }
    // Checks one row against both the window's action and the model's item at the same position.
    // The window is not shown and no enabling pass is run here, so the enabled state is the one
    // the bar was built with.
    void everyItemAsBuilt()
    {
        QFETCH(QString, parent);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        QFETCH(int, entries);

        DocumentLikeWindow window;
        QMenu* menu = shownMenu(window.menuBar(), parent);
        QVERIFY(menu);
        QAction* shown = menu->actions().value(position);
        QVERIFY(shown);
        // Child() finds a submenu by its bare name, so only the last part of the path is passed:
        // "ViewMenu/ViewShow" gives "ViewShow", and "FileMenu" stays as it is.
        MenuItem* item = MenuBar10::instance().Child(parent.section(u'/', -1))->Item(position);
        QCOMPARE(item->Name(), name);
        // The window must show the item's very own QAction. An equal copy would pass the caption
        // checks but miss later changes to the item.
        QCOMPARE(item->action(), shown);
        const bool separator = caption == u"-";
        QCOMPARE(shown->isSeparator(), separator);
        // For a separator the table's "-" is only a mark and its enabled value has no meaning, so
        // neither is compared.
        if (!separator) {
            QCOMPARE(shown->text(), caption);
            QCOMPARE(shown->isEnabled(), enabled);
        }
        QCOMPARE(shown->shortcut().toString(QKeySequence::PortableText), shortcut);
        // -1 means that there must be no submenu at all, whereas 0 would still ask for one, with
        // nothing in it.
        QCOMPARE(shown->menu() != nullptr, entries >= 0);
        if (entries >= 0)
            QCOMPARE(shown->menu()->actions().size(), entries);
        QVERIFY(!shown->isChecked());
        const int menusBelow = shownMenu(window.menuBar(), parent)->actions().size();
        // Model and window must also agree on the number of entries, which catches an item that
        // was added to one side only.
        QCOMPARE(MenuBar10::instance().Child(parent.section(u'/', -1))->Count(), menusBelow);
    }

    void arraysAndClassesAsBuilt()
    {
        MenuBar10& bar = MenuBar10::instance();
        QList<int32_t> indexes;
        // The tools share one name and are told apart by Index(), which is not their position in
        // the menu: Rectangle has index 2 but stands at position 4, after the inspector item, the
        // selection tool and two separators.
        for (MenuItem* tool : bar.bar().findAll("ToolsToolItem"))
            indexes << tool->Index();
        QCOMPARE(indexes, QList<int32_t>({ 0, 2, 3, 4 }));
        // Index 1 is a gap in the array. Asking for it must give null and not the nearest member.
        QVERIFY(!bar.Child("ToolsToolItem", 1));
        QCOMPARE(bar.Child("ToolsToolItem", 2)->Text(), QStringLiteral("Rectangle"));
        QCOMPARE(ViewZoomOption(0)->Text(), QStringLiteral("25%"));

        // On macOS Qt uses the role to decide which items move to the application menu. NoRole
        // keeps FileNew in its own menu and stops Qt from guessing by caption.
        QCOMPARE(HelpAbout()->action()->menuRole(), QAction::ApplicationSpecificRole);
        QCOMPARE(bar.Child("UntitledSeparator7")->kind(), MenuItem::Kind::ApplicationMenu);
        QCOMPARE(bar.Child("HelpOnOpenVersionCheck")->kind(), MenuItem::Kind::ApplicationMenu);
        QCOMPARE(EditPreferences()->action()->menuRole(), QAction::PreferencesRole);
        QCOMPARE(FileQuit()->action()->menuRole(), QAction::QuitRole);
        QCOMPARE(FileNew()->action()->menuRole(), QAction::NoRole);
        // Special Characters keeps no shortcut: Command-Option-T is Show Toolbar's.
        QVERIFY(bar.Child("EditSpecialCharacters")->KeyboardShortcut().isEmpty());
    }

    void laterItemClassesAreTaken()
    {
        class OwnToolbarItem final : public MenuItem {
        public:
            bool Action() override { return true; }
        };
        // Registered before this test first asks for the bar, so that the factory is in place when
        // the item is made.
        Service<MenuItemClasses>::get().registerClass(
            "ShowToolbarMenuItem", [] { return std::make_unique<OwnToolbarItem>(); });
        MenuItem* toolbar = MenuBar10::instance().Child("ViewShowToolbar");
        QVERIFY(dynamic_cast<OwnToolbarItem*>(toolbar));
        // OwnToolbarItem sets no caption, so this text shows that the bar's own settings are
        // applied to an item of a registered class too.
        QCOMPARE(toolbar->Text(), QStringLiteral("Show Toolbar"));
    }

    void accessorsFindTheirItems()
    {
        // Called for its effect alone: it puts the items in place that the accessors below look
        // up. Without the bar they return null.
        MenuBar10::instance();
        const QList<QPair<MenuItem*, QString>> found = {
            { HelpAbout(), "HelpAbout" },
            { WindowMenu(), "WindowMenu" },
            { WindowShowMediaBrowser(), "WindowShowMediaBrowser" },
            { WindowBringAllToFront(), "WindowBringAllToFront" },
            { WindowZoom(), "WindowZoom" },
            { WindowMInimize(), "WindowMInimize" },
            { ViewZoomOption(0), "ViewZoomOption" },
            { EditPreferences(), "EditPreferences" },
            { EditSelectAll(), "EditSelectAll" },
            { EditPaste(), "EditPaste" },
            { EditCopy(), "EditCopy" },
            { EditCut(), "EditCut" },
            { EditRedo(), "EditRedo" },
            { EditUndo(), "EditUndo" },
            { FileQuit(), "FileQuit" },
            { FilePrint(), "FilePrint" },
            { FilePageSetup(), "FilePageSetup" },
            { FileRevertToSaved(), "FileRevertToSaved" },
            { FileSaveAs(), "FileSaveAs" },
            { FileSave(), "FileSave" },
            { FileClose(), "FileClose" },
            { FileOpenRecent(), "FileOpenRecent" },
            { FileOPen(), "FileOPen" },
            { FileNew(), "FileNew" },
        };
        for (const auto& [item, name] : found) {
            // The pointer is checked first, so that a missing item is reported by name and does
            // not crash on the next line.
            QVERIFY2(item, qPrintable(name));
            QCOMPARE(item->Name(), name);
        }
        // Names are looked up without regard to case: "FileOpen" finds the item that is named
        // "FileOPen".
        QCOMPARE(FileOPen(), MenuBar10::instance().Child("FileOpen"));
    }

    void accessorsWithoutTheBar()
    {
        // The default model has no items: every accessor answers nothing.
        QVERIFY(!FileNew());
        // These checks hold only while the model is empty, so nothing in this test may call
        // MenuBar10::instance() before them.
        QVERIFY(!HelpAbout());
        QVERIFY(!ViewZoomOption(0));
        // An item of the name but of another class is an illegal cast.
        MenuModel& model = Service<MenuModel>::get();
        // Append() takes over the item and returns a plain pointer to it, which is used below to
        // add a child.
        MenuItem* menu = model.bar().Append(std::make_unique<MenuItem>("File"));
        auto plain = std::make_unique<MenuItem>("Quit");
        // The accessor finds the item by this name and only then looks at its class. A plain
        // MenuItem therefore gets as far as the cast and throws, where an absent item would give
        // null.
        plain->setName("FileQuit");
        menu->Append(std::move(plain));
        QVERIFY_THROWS_EXCEPTION(IllegalCastException, FileQuit());
    }

    void sharedStateShowsInEveryWindow()
    {
        // Both windows exist before the item changes, so the checks below cover the update of bars
        // that are already built.
        DocumentLikeWindow first, second;
        MenuItem* inspector = MenuBar10::instance().Child("ToolsShowInspectorWindow");
        inspector->setChecked(true);
        for (DocumentLikeWindow* window : { &first, &second })
            QVERIFY(shownMenu(window->menuBar(), "ToolsMenu")->actions().at(0)->isChecked());

        // Adds one member to the zoom array at run time. The bar is built with "25%" alone, so
        // each window must now show two entries, the new one having index 1.
        QVERIFY(ViewZoomOption::create());
        for (DocumentLikeWindow* window : { &first, &second }) {
            const QList<QAction*> zoom = shownMenu(window->menuBar(), "ViewMenu/ViewZoom")->actions();
            QCOMPARE(zoom.size(), 2);
            // Comparing the pointers shows that both windows hold the same action and not one
            // each.
            QCOMPARE(zoom.at(1), ViewZoomOption(1)->action());
        }
        // A window made afterwards shows the same.
        DocumentLikeWindow third;
        QVERIFY(shownMenu(third.menuBar(), "ToolsMenu")->actions().at(0)->isChecked());
        QCOMPARE(shownMenu(third.menuBar(), "ViewMenu/ViewZoom")->actions().size(), 2);
    }

    void zoomMenuIsCompletedOnce()
    {
        MenuBar10::instance();
        // Only index 0 exists at first, which gives the call below something to add.
        QVERIFY(!ViewZoomOption(1));
        ViewZoomOption::CompleteZoomMenu();
        QCOMPARE(ViewZoomOption(1)->Text(), QStringLiteral("50%"));
        // The second call must add nothing; otherwise the count below would be above 11.
        ViewZoomOption::CompleteZoomMenu();
        MenuItem* zoom = MenuBar10::instance().Child("ViewZoom");
        QCOMPARE(zoom->Count(), 11);
        QStringList captions;
        for (int i = 0; i < zoom->Count(); ++i) {
            // Index and position are equal here, unlike in the tools array, so the index of a zoom
            // item can serve as its place in the list of captions.
            QCOMPARE(zoom->Item(i)->Index(), i);
            QVERIFY(zoom->Item(i)->AutoEnable());
            captions << zoom->Item(i)->Text();
        }
        QCOMPARE(captions, ViewZoomOption::zoomCaptions());
        // The QMenu has to grow along with the model, since it is what the user sees.
        QCOMPARE(zoom->menu()->actions().size(), 11);
    }

    void namesReachHandlersWrittenInOtherCases_data()
    {
        // The name the item has in the bar, followed by the spelling under which its handler is
        // bound. The rows differ in letter case alone.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("boundAs");
        QTest::newRow("open") << "FileOPen"
                              << "FileOpen";
        QTest::newRow("paste") << "EditPaste"
                               << "EditPAste";
        QTest::newRow("cut") << "EditCut"
                             << "editCut";
        QTest::newRow("clear") << "EditClear"
                               << "editclear";
        QTest::newRow("minimize") << "WindowMInimize"
                                  << "WindowMinimize";
        QTest::newRow("revert") << "FileRevertToSaved"
                                << "FileReverttoSaved";
    }
    void namesReachHandlersWrittenInOtherCases()
    {
        QFETCH(QString, item);
        QFETCH(QString, boundAs);
        DocumentLikeWindow window;
        MenuBar10& bar = MenuBar10::instance();
        log.record(window.table, boundAs, "window");
        // Enable whatever the window is asked about, as the document window's layers would.
        bar.setApplicationEnabling([&] { bar.Child(item)->setEnabled(true); });
        // The handler sits in the window's own table, so the window has to be the active one
        // before the command is given.
        QVERIFY(showActive(&window));
        // Emitted by hand in place of a real click on the menu, and before trigger(), since the
        // item must be enabled by then.
        Q_EMIT bar.Child(item)->Parent()->menu()->aboutToShow(); // the menu opens
        bar.Child(item)->action()->trigger();
        // The log writes the spelling used for binding, so the expected text is built from boundAs
        // and not from the item's name.
        QCOMPARE(calls, QStringList({ "window:" + boundAs }));
    }

    void shortcutsReachTheirHandlers()
    {
        DocumentLikeWindow window;
        MenuBar10& bar = MenuBar10::instance();
        log.record(bar.applicationHandlers(), "FileNew", "application");
        log.record(window.table, "FileSave", "window"); // AutoEnable off and nobody enables it
        // The false is the handler's answer: it has not dealt with the command, which then goes on
        // to the application's handler of the same name. That is why Ctrl+W leaves two entries in
        // the log, the window's first.
        log.record(window.table, "FileClose", "window", false);
        log.record(bar.applicationHandlers(), "FileClose", "application");
        // Bound only to show that it stays silent: Ctrl+Alt+T must reach ViewShowToolbar and
        // nothing else.
        log.record(bar.applicationHandlers(), "EditSpecialCharacters", "application");
        log.record(bar.applicationHandlers(), "ViewShowToolbar", "application");
        QVERIFY(showActive(&window));

        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        // Four keys give four entries, but not one each: Ctrl+N gives one, Ctrl+S none because
        // FileSave is disabled, Ctrl+W two and Ctrl+Alt+T one.
        QCOMPARE(calls,
            QStringList(
                { "application:FileNew", "window:FileClose", "application:FileClose", "application:ViewShowToolbar" }));
    }

    void tableOrderOfTheHelpMenu()
    {
        DocumentLikeWindow window;
        QStringList shown;
        // A separator is written as "-" so that its place is compared as well. Items of the
        // ApplicationMenu kind, such as the version check, must keep their place among the others.
        for (QAction* action : shownMenu(window.menuBar(), "HelpMenu")->actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(shown,
            QStringList(
                { "ZUNO Plotweave Help", "About ZUNO Plotweave", "-", "Submit Feedback", "Check For Update...", "-" }));
    }

    void openRecentOpensThroughClearMenu()
    {
        MenuBar10& bar = MenuBar10::instance();
        // A handler for the entry inside the submenu; FileOpenRecent itself gets none.
        bar.AddMenuHandler(QStringLiteral("OpenRecentClearMenu"), [] { return true; });
        QVERIFY(!bar.Child("FileOpenRecent")->Enabled());
        // The pass must enable the submenu because of an entry that can be carried out. Before it
        // FileOpenRecent is disabled, as built, although Clear Menu is enabled.
        bar.runEnablingPass();
        QVERIFY(bar.Child("FileOpenRecent")->Enabled());
        QVERIFY(bar.Child("OpenRecentClearMenu")->Enabled());
        // Items only a document window handles have nobody to carry them out with no window in front.
        for (const char* name : { "FilePreview", "FileExport", "EditChangeBackroundPicture", "ToolsShowInspectorWindow",
                 "ViewShoHideGuides", "ViewRemoveAllGuides", "ShowGeneric", "ShowNormal", "ShowMouseDown",
                 "ShowMouseOver", "FileSave" })
            QVERIFY2(!bar.Child(name)->Enabled(), name);
    }
};

// The .moc file has to be included below the class, because Q_OBJECT stands in a .cpp file and the
// generated code needs the full declaration.
PW_TEST_MAIN(tst_MenuBar10)
#include "tst_MenuBar10.moc"
