// Open Recent: adding, trimming, storing, restoring and clearing the entries of the submenu.
#include "docframe/RecentFilesManager.h"

#include "core/FileCommands.h"
#include "core/Settings.h"
#include "core/TransportableArray.h"
#include "core/TransportableFolderItem.h"
#include "docframe/DocumentMenus.h"
#include "docframe/RecentMenuItem.h"

#include <algorithm>

namespace RecentFilesManager {

namespace {

    MenuItem* submenu()
    {
        return DocumentMenus::item(QStringLiteral("FileOpenRecent"));
    }

    // The entries stand above the separator and Clear Menu, which stay the submenu's last two items.
    int entryCount(const MenuItem& menu)
    {
        return std::max(0, menu.Count() - 2);
    }

    // A new entry goes to the top, and only for a file that exists.
    void placeAtTop(MenuItem& menu, const QFileInfo& file)
    {
        if (!FileCommands::FileIsOK(file))
            return;
        menu.Insert(0, std::make_unique<RecentMenuItem>(file));
    }

}

int32_t MaximumRecentFiles()
{
    // Below 1 can only come from a hand-edited file; it would keep no entry, or name no position.
    if (Settings::MaxRecentFiles.value() < 1)
        Settings::MaxRecentFiles.set(10);
    // Above kMostRecentFiles too: a menu of thousands of entries is no menu.
    return std::min(Settings::MaxRecentFiles.value(), kMostRecentFiles);
}

void Add(const QFileInfo& file)
{
    MenuItem* menu = submenu();
    if (!menu)
        return;
    for (int i = 0; i < entryCount(*menu); ++i) {
        auto* entry = qobject_cast<RecentMenuItem*>(menu->Item(i));
        if (entry && FileCommands::CompareFiles(entry->File(), file))
            return;
    }
    placeAtTop(*menu, file);
    const int32_t maximum = MaximumRecentFiles();
    if (menu->Count() > maximum + 2)
        menu->Remove(maximum);
}

void Store()
{
    auto items = std::make_shared<TransportableArray>();
    for (const QFileInfo& file : entries())
        items->Append(std::make_shared<TransportableFolderItem>(file));
    Settings::RecentItems.set(items);
}

void Restore()
{
    MenuItem* menu = submenu();
    auto items = std::dynamic_pointer_cast<TransportableArray>(Settings::RecentItems.value());
    if (!menu || !items)
        return;
    // Only the top entries, as many as the list may hold: a hand-made list of thousands is neither shown
    // nor written back.
    const int32_t count = std::min(items->Count(), MaximumRecentFiles());
    for (int32_t i = count - 1; i >= 0; --i) {
        if (auto file = std::dynamic_pointer_cast<TransportableFolderItem>(items->Item(i)))
            placeAtTop(*menu, file->Value);
    }
}

void Clear()
{
    MenuItem* menu = submenu();
    if (!menu)
        return;
    for (int i = entryCount(*menu) - 1; i >= 0; --i)
        menu->Remove(i);
}

QList<QFileInfo> entries()
{
    QList<QFileInfo> files;
    if (MenuItem* menu = submenu()) {
        for (int i = 0; i < entryCount(*menu); ++i) {
            if (auto* entry = qobject_cast<RecentMenuItem*>(menu->Item(i)))
                files.append(entry->File());
        }
    }
    return files;
}

}
