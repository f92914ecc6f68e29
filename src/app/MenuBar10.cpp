// Building the menu bar, menu by menu and item by item in the order they stand.
#include "app/MenuBar10.h"

#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/kCommonStrings.h"
#include "docframe/ShowToolbarMenuItem.h"
#include "feedback/BetaModule.h"
#include "framework/MenuItemClasses.h"
#include "framework/Services.h"
#include "media/MediaBrowser.h"

namespace {

using LocalizedStrings::lookup;

// Builds the whole menu bar from tables of rows. Each Untitled method appends its menu to the bar,
// then the menu's items, then the rows of any submenu; add finds the parent by name each time, so
// a parent has to be in place before its children. newItem chooses the class of each item and asks
// the MenuItemClasses service for those of other subsystems, which should therefore be registered
// before the bar is built. The finished bar is shared through the MenuModel service, and instance
// makes it on first use.
constexpr bool on = true;
constexpr bool off = false;
// Zero cannot mean "no index", since it is a real one: the Selection Tool and the first zoom entry
// both use it.
constexpr int32_t noIndex = -1;

// One row of a builder: the item's class (empty for a plain item), name, AutoEnable, array index, caption
// and shortcut ("" for none).
struct Row {
    // Compared exactly, case included, with the class names in newItem; a new class needs either a
    // branch there or a registration under the same spelling.
    const char* itemClass;
    // The key by which add finds parents and by which menu handlers are bound. Odd spellings such
    // as "FileOPen" are part of the key, so changing one here means changing it wherever the name
    // is used.
    const char* name;
    bool autoEnable;
    int32_t index;
    QString text;
    const char* shortcut;
};

// Item classes of other subsystems, and the framework class each stands in with until it is registered.
std::unique_ptr<MenuItem> newItem(const char* itemClass)
{
    const QString name = QString::fromLatin1(itemClass);
    // Most rows leave the class empty and get a plain MenuItem, whose behaviour comes from
    // handlers bound to its name.
    if (name.isEmpty())
        return std::make_unique<MenuItem>();
    if (name == u"AppleMenuItem")
        return std::make_unique<AppleMenuItem>();
    if (name == u"PrefsMenuItem")
        return std::make_unique<PrefsMenuItem>();
    if (name == u"QuitMenuItem")
        return std::make_unique<QuitMenuItem>();
    if (name == u"MICheckForUpdate") // an application-menu item class
        return Service<MenuItemClasses>::get().create(name, [] { return std::make_unique<AppleMenuItem>(); });
    return Service<MenuItemClasses>::get().create(name);
}

// Creates the item, sets its attributes in the builders' order and appends it to the parent found by name
// from the bar: the menu, then the submenu when one is named.
void add(MenuModel& bar, const char* menu, const char* submenu, const Row& row)
{
    // The item stays outside the tree until the last line, so it joins its menu with all its
    // attributes already set.
    std::unique_ptr<MenuItem> item = newItem(row.itemClass);
    item->setName(QString::fromLatin1(row.name));
    item->setAutoEnable(row.autoEnable);
    // Items without an index never have setIndex called, which keeps them apart from members of an
    // item array.
    if (row.index != noIndex)
        item->setIndex(row.index);
    item->setText(row.text);
    const QString shortcut = QString::fromLatin1(row.shortcut);
    // Asked after setText, because the caption "-" is what marks a separator row in these tables.
    // Separators carry no shortcut to set.
    if (!item->isSeparator())
        item->setKeyboardShortcut(shortcut);
    // Walks down from the bar. With neither name given the item becomes a top-level menu; with
    // "FileMenu" and "FileOpenRecent" the walk goes bar, File, Open Recent. Each Child result is
    // used at once, so the named parent must already have been added.
    MenuItem* parent = &bar.bar();
    if (menu)
        parent = parent->Child(QString::fromLatin1(menu));
    if (submenu)
        parent = parent->Child(QString::fromLatin1(submenu));
    // Ownership passes to the parent here, and the item pointer is empty afterwards.
    parent->Append(std::move(item));
}

void addAll(MenuModel& bar, const char* menu, const char* submenu, std::initializer_list<Row> rows)
{
    // Rows are appended one after another, so their order in the table is their order in the menu.
    // The parent is looked up again for each row.
    for (const Row& row : rows)
        add(bar, menu, submenu, row);
}

// Each separator still gets a name of its own, like any other item. The result is always a plain
// item; a separator that needs another class has to be written out as a full row, as the Help menu
// does.
Row separator(const char* name)
{
    return { "", name, on, noIndex, QStringLiteral("-"), "" };
}

}

MenuBar10::MenuBar10()
{
    // Each call appends at the end of the bar, so this order is the order on screen: File, Edit,
    // Tools, View, Window, Help.
    Untitled0();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    // Show Toolbar and Special Characters both carry Command-Option-T. Two actions with one key sequence
    // would make Qt ignore the key for both, so it goes to Show Toolbar, which sets it again at every
    // enabling pass and so holds it last; Special Characters has no handler anyway.
    Child(QStringLiteral("ViewShowToolbar"))->setKeyboardShortcut(QStringLiteral("Cmd+Option+T"));
}

MenuBar10& MenuBar10::instance()
{
    // The cast gives null both when no menu model is installed and when the installed one is of
    // another class. In either case a new bar is built and takes the service's place.
    if (auto* installed = dynamic_cast<MenuBar10*>(Service<MenuModel>::find()))
        return *installed;
    auto bar = std::make_unique<MenuBar10>();
    // Taken before the move below empties the pointer. The bar itself does not move, so the
    // reference stays good for as long as the service keeps this bar.
    MenuBar10& shared = *bar;
    Service<MenuModel>::install(std::move(bar));
    return shared;
}

// The ampersand in a menu title marks the letter Qt uses with Alt, so "&File" opens with Alt+F. A
// translation should carry its own ampersand.
void MenuBar10::Untitled0()
{
    add(*this, nullptr, nullptr,
        { "", "FileMenu", on, noIndex,
            lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileMenu"), QStringLiteral("&File")), "" });
    // FileOpenRecent is an ordinary row here and becomes a submenu only through the rows added to
    // it afterwards. FileQuit needs QuitMenuItem as its class.
    addAll(*this, "FileMenu", nullptr,
        {
            { "", "FileNew", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileNew"), QStringLiteral("New...")), "Cmd+N" },
            { "", "FileOPen", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileOPen"), QStringLiteral("Open...")), "Cmd+O" },
            { "", "FileOpenRecent", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileOpenRecent"), QStringLiteral("Open Recent")), "" },
            separator("UntitledMenu9"),
            { "", "FileClose", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileClose"), QStringLiteral("Close")), "Cmd+W" },
            { "", "FileSave", off, noIndex, kCommonStrings::kSave(), "Cmd+S" },
            { "", "FileSaveAs", off, noIndex, kCommonStrings::kSaveAs(), "Cmd+Shift+S" },
            { "", "FileRevertToSaved", off, noIndex,
                lookup(
                    QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileRevertToSaved"), QStringLiteral("Revert To Saved")),
                "" },
            separator("UntitledMenu8"),
            { "", "FilePreview", on, noIndex, kCommonStrings::kPreview(), "" },
            { "", "FileExport", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileExport"), QStringLiteral("Export...")), "Cmd+T" },
            separator("UntitledMenu7"),
            { "", "FilePageSetup", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FilePageSetup"), QStringLiteral("Page Setup")),
                "Cmd+Shift+P" },
            { "", "FilePrint", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FilePrint"), QStringLiteral("Print")), "Cmd+P" },
            separator("UntitledMenu6"),
            { "QuitMenuItem", "FileQuit", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FileQuit"), QStringLiteral("Quit")), "Cmd+Q" },
        });
    // Only the separator and Clear Menu are built; no recent documents are listed at this point.
    addAll(*this, "FileMenu", "FileOpenRecent",
        {
            separator("UntitledMenu10"),
            { "", "OpenRecentClearMenu", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.OpenRecentClearMenu"), QStringLiteral("Clear Menu")),
                "" },
        });
}

void MenuBar10::Untitled2()
{
    add(*this, nullptr, nullptr,
        { "", "EditMenu", on, noIndex,
            lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditMenu"), QStringLiteral("&Edit")), "" });
    // EditFind and EditSpelling have no shortcut because they open the submenus filled below.
    // EditClear uses the bare Delete key, the only shortcut in the bar without Cmd.
    addAll(*this, "EditMenu", nullptr,
        {
            { "", "EditUndo", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditUndo"), QStringLiteral("Undo")), "Cmd+Z" },
            { "", "EditRedo", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditRedo"), QStringLiteral("Redo")), "Cmd+Shift+Z" },
            separator("UntitledMenu0"),
            { "", "EditCut", on, noIndex, kCommonStrings::kCut(), "Cmd+X" },
            { "", "EditCopy", on, noIndex, kCommonStrings::kCopy(), "Cmd+C" },
            { "", "EditPaste", on, noIndex, kCommonStrings::kPaste(), "Cmd+V" },
            { "", "EditClear", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditClear"), QStringLiteral("Clear")), "Delete" },
            { "", "EditSelectAll", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditSelectAll"), QStringLiteral("Select All")),
                "Cmd+A" },
            separator("UntitledSeparator1"),
            { "", "EditChangeBackroundPicture", on, noIndex, Localization::kChangeBackImage(), "" },
            separator("UntitledMenu5"),
            { "", "EditFind", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditFind"), QStringLiteral("Find")), "" },
            { "", "EditSpelling", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditSpelling"), QStringLiteral("Spelling")), "" },
            separator("UntitledMenu4"),
            { "", "EditSpecialCharacters", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.EditSpecialCharacters"),
                    QStringLiteral("Special Characters...")),
                "Cmd+Option+T" },
            { "PrefsMenuItem", "EditPreferences", off, noIndex, MDGlobals::kPreferencesString(), "Cmd+," },
        });
    // The submenu and its first item both read "Find", so only the names EditFind and FindFind
    // tell them apart.
    addAll(*this, "EditMenu", "EditFind",
        {
            { "", "FindFind", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FindFind"), QStringLiteral("Find")), "Cmd+F" },
            { "", "FindFindAgain", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FindFindAgain"), QStringLiteral("Find Again")),
                "Cmd+G" },
            { "", "FindFindPrevious", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.FindFindPrevious"), QStringLiteral("Find Previous")),
                "Cmd+Shift+G" },
        });
    // The shortcuts differ only in ":" and ";", which share one key on a US keyboard, where the
    // colon also needs Shift.
    addAll(*this, "EditMenu", "EditSpelling",
        {
            { "", "SpellingSpelling", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.SpellingSpelling"), QStringLiteral("Spelling")),
                "Cmd+:" },
            { "", "SpellingCheckSpelling", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.SpellingCheckSpelling"),
                    QStringLiteral("Check Spelling")),
                "Cmd+;" },
            { "", "SpellingCheckSpellingAsYouType", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.SpellingCheckSpellingAsYouType"),
                    QStringLiteral("Check Spelling As You Type")),
                "" },
        });
}

// The four tools share the name ToolsToolItem, so a handler has to go by the index. Shortcut
// digits run on without the gap in the indexes: index 0 has Cmd+0, but index 2 has Cmd+1, index 3
// has Cmd+2 and index 4 has Cmd+3.
void MenuBar10::Untitled3()
{
    add(*this, nullptr, nullptr,
        { "", "ToolsMenu", on, noIndex,
            lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ToolsMenu"), QStringLiteral("&Tools")), "" });
    // The indexes are the tool-strip positions of the same tools; position 1 is a gap in the strip.
    addAll(*this, "ToolsMenu", nullptr,
        {
            { "", "ToolsShowInspectorWindow", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ToolsShowInspectorWindow"),
                    QStringLiteral("Show Inspector Window")),
                "Cmd+Option+I" },
            separator("UntitledSeparator"),
            { "", "ToolsToolItem", on, 0,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ToolsToolItem0"), QStringLiteral("Selection Tool")),
                "Cmd+0" },
            separator("UntitledSeparator0"),
            { "", "ToolsToolItem", on, 2,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ToolsToolItem2"), QStringLiteral("Rectangle")),
                "Cmd+1" },
            { "", "ToolsToolItem", on, 3,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ToolsToolItem3"), QStringLiteral("Circle")), "Cmd+2" },
            { "", "ToolsToolItem", on, 4,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ToolsToolItem4"), QStringLiteral("Polygon")),
                "Cmd+3" },
        });
}

void MenuBar10::Untitled4()
{
    add(*this, nullptr, nullptr,
        { "", "ViewMenu", on, noIndex,
            lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ViewMenu"), QStringLiteral("&View")), "" });
    // ViewShowToolbar has an empty shortcut here because the constructor sets it once all menus
    // exist. ViewZoom and ViewShow must be in this table, since the two calls below look them up
    // as parents.
    addAll(*this, "ViewMenu", nullptr,
        {
            { "", "ViewZoom", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ViewZoom"), QStringLiteral("Zoom")), "" },
            { "", "ViewZoomIn", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ViewZoomIn"), QStringLiteral("Zoom In")), "Cmd+=" },
            { "", "ViewZoomOut", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ViewZoomOut"), QStringLiteral("Zoom Out")), "Cmd+-" },
            separator("UntitledSeparator3"),
            { "", "ViewShoHideGuides", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ViewShoHideGuides"), QStringLiteral("Hide Guides")),
                "" },
            { "", "ViewRemoveAllGuides", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ViewRemoveAllGuides"),
                    QStringLiteral("Remove All Guides")),
                "" },
            separator("UntitledSeparator5"),
            { "", "ViewShow", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ViewShow"), QStringLiteral("Show")), "" },
            separator("UntitledSeparator2"),
            { "ShowToolbarMenuItem", "ViewShowToolbar", on, noIndex, ShowToolbarMenuItem::kShowToolbar(), "" },
        });
    // Makes only the first entry of the zoom array, index 0; the application completes the submenu
    // when it opens. "25%" has no words in it and so skips the translation lookup.
    addAll(*this, "ViewMenu", "ViewZoom", { { "", "ViewZoomOption", on, 0, QStringLiteral("25%"), "" } });
    addAll(*this, "ViewMenu", "ViewShow",
        {
            { "", "ShowGeneric", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ShowGeneric"), QStringLiteral("Generic Shape")), "" },
            separator("UntitledSeparator4"),
            { "", "ShowNormal", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ShowNormal"), QStringLiteral("Normal Effect")), "" },
            { "", "ShowMouseDown", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ShowMouseDown"), QStringLiteral("Mouse Down Effect")),
                "" },
            { "", "ShowMouseOver", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.ShowMouseOver"), QStringLiteral("Mouse Over Effect")),
                "" },
        });
}

void MenuBar10::Untitled5()
{
    add(*this, nullptr, nullptr,
        { "", "WindowMenu", on, noIndex,
            lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.WindowMenu"), QStringLiteral("&Window")), "" });
    // The last row is a separator with nothing below it yet, so whatever is appended to this menu
    // later stands under that line. WindowZoom has the same caption as ViewZoom but is a separate
    // item.
    addAll(*this, "WindowMenu", nullptr,
        {
            { "", "WindowMInimize", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.WindowMInimize"), QStringLiteral("Minimize")),
                "Cmd+M" },
            { "", "WindowZoom", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.WindowZoom"), QStringLiteral("Zoom")), "" },
            separator("UntitledMenu3"),
            { "", "WindowBringAllToFront", off, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.WindowBringAllToFront"),
                    QStringLiteral("Bring All To Front")),
                "" },
            separator("UntitledSeparator6"),
            { "", "WindowShowMediaBrowser", on, noIndex, MediaBrowser::kShowMediaBrowser(), "" },
            separator("UntitledMenu2"),
        });
}

void MenuBar10::Untitled6()
{
    add(*this, nullptr, nullptr,
        { "", "HelpMenu", on, noIndex,
            lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.HelpMenu"), QStringLiteral("&Help")), "" });
    // The two separators are written out because separator() would make plain items, while these
    // are AppleMenuItem like the About item. The feedback item acts through its own class,
    // BetaMenu, and needs no handler bound to its name.
    addAll(*this, "HelpMenu", nullptr,
        {
            { "", "HelpZUNOPlotweaveHelp", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.HelpZUNOPlotweaveHelp"),
                    QStringLiteral("ZUNO Plotweave Help")),
                "Cmd+?" },
            { "AppleMenuItem", "HelpAbout", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.HelpAbout"), QStringLiteral("About ZUNO Plotweave")),
                "" },
            { "AppleMenuItem", "UntitledSeparator7", on, noIndex, QStringLiteral("-"), "" },
            { "BetaMenu", "HelpSubmitFeedbacl", on, noIndex, BetaModule::kSubmitFeedback(), "" },
            { "MICheckForUpdate", "HelpOnOpenVersionCheck", on, noIndex,
                lookup(QT_TRANSLATE_NOOP("Plotweave", "MenuBar10.HelpOnOpenVersionCheck"),
                    QStringLiteral("Check For Update...")),
                "" },
            { "AppleMenuItem", "UntitledSeparator8", on, noIndex, QStringLiteral("-"), "" },
        });
}
