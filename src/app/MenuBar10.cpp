// Building the menu bar, menu by menu and item by item in the order they stand.
#include "app/MenuBar10.h"

#include "core/Localization.h"
#include "core/kCommonStrings.h"
#include "framework/MenuItemClasses.h"
#include "framework/Services.h"

namespace {

constexpr bool on = true;
constexpr bool off = false;
constexpr int32_t noIndex = -1;

// One row of a builder: the item's class (empty for a plain item), name, AutoEnable, array index, caption
// and shortcut ("" for none).
struct Row {
    const char* itemClass;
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
    std::unique_ptr<MenuItem> item = newItem(row.itemClass);
    item->setName(QString::fromLatin1(row.name));
    item->setAutoEnable(row.autoEnable);
    if (row.index != noIndex)
        item->setIndex(row.index);
    item->setText(row.text);
    const QString shortcut = QString::fromLatin1(row.shortcut);
    if (!item->isSeparator())
        item->setKeyboardShortcut(shortcut);
    MenuItem* parent = &bar.bar();
    if (menu)
        parent = parent->Child(QString::fromLatin1(menu));
    if (submenu)
        parent = parent->Child(QString::fromLatin1(submenu));
    parent->Append(std::move(item));
}

void addAll(MenuModel& bar, const char* menu, const char* submenu, std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        add(bar, menu, submenu, row);
}

Row separator(const char* name)
{
    return { "", name, on, noIndex, QStringLiteral("-"), "" };
}

}

MenuBar10::MenuBar10()
{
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
    if (auto* installed = dynamic_cast<MenuBar10*>(Service<MenuModel>::find()))
        return *installed;
    auto bar = std::make_unique<MenuBar10>();
    MenuBar10& shared = *bar;
    Service<MenuModel>::install(std::move(bar));
    return shared;
}

void MenuBar10::Untitled0()
{
    add(*this, nullptr, nullptr, { "", "FileMenu", on, noIndex, QStringLiteral("&File"), "" });
    addAll(*this, "FileMenu", nullptr,
        {
            { "", "FileNew", on, noIndex, QStringLiteral("New..."), "Cmd+N" },
            { "", "FileOPen", on, noIndex, QStringLiteral("Open..."), "Cmd+O" },
            { "", "FileOpenRecent", off, noIndex, QStringLiteral("Open Recent"), "" },
            separator("UntitledMenu9"),
            { "", "FileClose", on, noIndex, QStringLiteral("Close"), "Cmd+W" },
            { "", "FileSave", off, noIndex, QStringLiteral("Save"), "Cmd+S" },
            { "", "FileSaveAs", off, noIndex, kCommonStrings::kSaveAs(), "Cmd+Shift+S" },
            { "", "FileRevertToSaved", off, noIndex, QStringLiteral("Revert To Saved"), "" },
            separator("UntitledMenu8"),
            { "", "FilePreview", on, noIndex, QStringLiteral("Preview"), "" },
            { "", "FileExport", on, noIndex, QStringLiteral("Export..."), "Cmd+T" },
            separator("UntitledMenu7"),
            { "", "FilePageSetup", off, noIndex, QStringLiteral("Page Setup"), "Cmd+Shift+P" },
            { "", "FilePrint", off, noIndex, QStringLiteral("Print"), "Cmd+P" },
            separator("UntitledMenu6"),
            { "QuitMenuItem", "FileQuit", on, noIndex, QStringLiteral("Quit"), "Cmd+Q" },
        });
    addAll(*this, "FileMenu", "FileOpenRecent",
        {
            separator("UntitledMenu10"),
            { "", "OpenRecentClearMenu", on, noIndex, QStringLiteral("Clear Menu"), "" },
        });
}

void MenuBar10::Untitled2()
{
    add(*this, nullptr, nullptr, { "", "EditMenu", on, noIndex, QStringLiteral("&Edit"), "" });
    addAll(*this, "EditMenu", nullptr,
        {
            { "", "EditUndo", off, noIndex, QStringLiteral("Undo"), "Cmd+Z" },
            { "", "EditRedo", off, noIndex, QStringLiteral("Redo"), "Cmd+Shift+Z" },
            separator("UntitledMenu0"),
            { "", "EditCut", on, noIndex, QStringLiteral("Cut"), "Cmd+X" },
            { "", "EditCopy", on, noIndex, QStringLiteral("Copy"), "Cmd+C" },
            { "", "EditPaste", on, noIndex, QStringLiteral("Paste"), "Cmd+V" },
            { "", "EditClear", on, noIndex, QStringLiteral("Clear"), "Delete" },
            { "", "EditSelectAll", off, noIndex, QStringLiteral("Select All"), "Cmd+A" },
            separator("UntitledSeparator1"),
            { "", "EditChangeBackroundPicture", on, noIndex, Localization::kChangeBackImage(), "" },
            separator("UntitledMenu5"),
            { "", "EditFind", on, noIndex, QStringLiteral("Find"), "" },
            { "", "EditSpelling", on, noIndex, QStringLiteral("Spelling"), "" },
            separator("UntitledMenu4"),
            { "", "EditSpecialCharacters", on, noIndex, QStringLiteral("Special Characters..."), "Cmd+Option+T" },
            { "PrefsMenuItem", "EditPreferences", off, noIndex, QStringLiteral("Preferences"), "Cmd+," },
        });
    addAll(*this, "EditMenu", "EditFind",
        {
            { "", "FindFind", on, noIndex, QStringLiteral("Find"), "Cmd+F" },
            { "", "FindFindAgain", on, noIndex, QStringLiteral("Find Again"), "Cmd+G" },
            { "", "FindFindPrevious", on, noIndex, QStringLiteral("Find Previous"), "Cmd+Shift+G" },
        });
    addAll(*this, "EditMenu", "EditSpelling",
        {
            { "", "SpellingSpelling", on, noIndex, QStringLiteral("Spelling"), "Cmd+:" },
            { "", "SpellingCheckSpelling", on, noIndex, QStringLiteral("Check Spelling"), "Cmd+;" },
            { "", "SpellingCheckSpellingAsYouType", on, noIndex, QStringLiteral("Check Spelling As You Type"), "" },
        });
}

void MenuBar10::Untitled3()
{
    add(*this, nullptr, nullptr, { "", "ToolsMenu", on, noIndex, QStringLiteral("&Tools"), "" });
    // The indexes are the tool-strip positions of the same tools; position 1 is a gap in the strip.
    addAll(*this, "ToolsMenu", nullptr,
        {
            { "", "ToolsShowInspectorWindow", on, noIndex, QStringLiteral("Show Inspector Window"), "Cmd+Option+I" },
            separator("UntitledSeparator"),
            { "", "ToolsToolItem", on, 0, QStringLiteral("Selection Tool"), "Cmd+0" },
            separator("UntitledSeparator0"),
            { "", "ToolsToolItem", on, 2, QStringLiteral("Rectangle"), "Cmd+1" },
            { "", "ToolsToolItem", on, 3, QStringLiteral("Circle"), "Cmd+2" },
            { "", "ToolsToolItem", on, 4, QStringLiteral("Polygon"), "Cmd+3" },
        });
}

void MenuBar10::Untitled4()
{
    add(*this, nullptr, nullptr, { "", "ViewMenu", on, noIndex, QStringLiteral("&View"), "" });
    addAll(*this, "ViewMenu", nullptr,
        {
            { "", "ViewZoom", on, noIndex, QStringLiteral("Zoom"), "" },
            { "", "ViewZoomIn", on, noIndex, QStringLiteral("Zoom In"), "Cmd+=" },
            { "", "ViewZoomOut", on, noIndex, QStringLiteral("Zoom Out"), "Cmd+-" },
            separator("UntitledSeparator3"),
            { "", "ViewShoHideGuides", on, noIndex, QStringLiteral("Hide Guides"), "" },
            { "", "ViewRemoveAllGuides", on, noIndex, QStringLiteral("Remove All Guides"), "" },
            separator("UntitledSeparator5"),
            { "", "ViewShow", on, noIndex, QStringLiteral("Show"), "" },
            separator("UntitledSeparator2"),
            { "ShowToolbarMenuItem", "ViewShowToolbar", on, noIndex, QStringLiteral("Show Toolbar"), "" },
        });
    addAll(*this, "ViewMenu", "ViewZoom", { { "", "ViewZoomOption", on, 0, QStringLiteral("25%"), "" } });
    addAll(*this, "ViewMenu", "ViewShow",
        {
            { "", "ShowGeneric", off, noIndex, QStringLiteral("Generic Shape"), "" },
            separator("UntitledSeparator4"),
            { "", "ShowNormal", off, noIndex, QStringLiteral("Normal Effect"), "" },
            { "", "ShowMouseDown", off, noIndex, QStringLiteral("Mouse Down Effect"), "" },
            { "", "ShowMouseOver", off, noIndex, QStringLiteral("Mouse Over Effect"), "" },
        });
}

void MenuBar10::Untitled5()
{
    add(*this, nullptr, nullptr, { "", "WindowMenu", on, noIndex, QStringLiteral("&Window"), "" });
    addAll(*this, "WindowMenu", nullptr,
        {
            { "", "WindowMInimize", off, noIndex, QStringLiteral("Minimize"), "Cmd+M" },
            { "", "WindowZoom", off, noIndex, QStringLiteral("Zoom"), "" },
            separator("UntitledMenu3"),
            { "", "WindowBringAllToFront", off, noIndex, QStringLiteral("Bring All To Front"), "" },
            separator("UntitledSeparator6"),
            { "", "WindowShowMediaBrowser", on, noIndex, QStringLiteral("Show Media Browser"), "" },
            separator("UntitledMenu2"),
        });
}

void MenuBar10::Untitled6()
{
    add(*this, nullptr, nullptr, { "", "HelpMenu", on, noIndex, QStringLiteral("&Help"), "" });
    addAll(*this, "HelpMenu", nullptr,
        {
            { "", "HelpZUNOPlotweaveHelp", on, noIndex, QStringLiteral("ZUNO Plotweave Help"), "Cmd+?" },
            { "AppleMenuItem", "HelpAbout", on, noIndex, QStringLiteral("About ZUNO Plotweave"), "" },
            { "AppleMenuItem", "UntitledSeparator7", on, noIndex, QStringLiteral("-"), "" },
            { "BetaMenu", "HelpSubmitFeedbacl", on, noIndex, QStringLiteral("Submit Feedback"), "" },
            { "MICheckForUpdate", "HelpOnOpenVersionCheck", on, noIndex, QStringLiteral("Check For Update..."), "" },
            { "AppleMenuItem", "UntitledSeparator8", on, noIndex, QStringLiteral("-"), "" },
        });
}
