// A menu bar for the floors under the program's own: the File, Edit, View and Window items that tests of the
// document, inspector and preview windows choose or type, named, keyed and enabled as in the program's bar
// (whose own test checks the whole bar).
#pragma once

#include "framework/MenuItem.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"

#include <QStringList>
#include <memory>

namespace TestSupport {

// Installs the bar as `Service<MenuModel>` and answers it.
inline MenuModel& installDocumentMenus()
{
    struct Item {
        const char* name;
        bool autoEnable;
        const char* shortcut;
    };
    struct Menu {
        const char* name;
        std::initializer_list<Item> items;
    };
    auto model = std::make_unique<MenuModel>();
    const auto append = [](MenuItem& parent, const QString& name, bool autoEnable, const QString& shortcut) {
        auto item = std::make_unique<MenuItem>(name);
        item->setName(name);
        item->setAutoEnable(autoEnable);
        item->setKeyboardShortcut(shortcut);
        return parent.Append(std::move(item));
    };
    for (const Menu& menu : {
             Menu { "FileMenu",
                 { { "FileClose", true, "Cmd+W" }, { "FileSave", false, "Cmd+S" },
                     { "FileSaveAs", false, "Cmd+Shift+S" }, { "FilePreview", true, "" } } },
             Menu { "EditMenu",
                 { { "EditUndo", false, "Cmd+Z" }, { "EditRedo", false, "Cmd+Shift+Z" }, { "EditCut", true, "Cmd+X" },
                     { "EditCopy", true, "Cmd+C" }, { "EditPaste", true, "Cmd+V" }, { "EditClear", true, "Delete" },
                     { "EditSelectAll", false, "Cmd+A" }, { "EditChangeBackroundPicture", true, "" } } },
             Menu { "ViewMenu", { { "ViewZoom", true, "" } } },
             Menu { "WindowMenu", { { "WindowShowMediaBrowser", true, "" } } },
         }) {
        MenuItem* parent = append(model->bar(), QString::fromLatin1(menu.name), true, QString());
        for (const Item& item : menu.items)
            append(*parent, QString::fromLatin1(item.name), item.autoEnable, QString::fromLatin1(item.shortcut));
    }
    // The zoom levels, as the program completes its View > Zoom submenu.
    MenuItem* zoom = model->Child(QStringLiteral("ViewZoom"));
    const QStringList levels { QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
        QStringLiteral("100%"), QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("175%"),
        QStringLiteral("200%"), QStringLiteral("300%"), QStringLiteral("400%"), QStringLiteral("800%") };
    for (qsizetype index = 0; index < levels.size(); ++index) {
        MenuItem* item = append(*zoom, QStringLiteral("ViewZoomOption"), true, QString());
        item->setText(levels[index]);
        item->setIndex(int32_t(index));
    }
    MenuModel& installed = *model;
    Service<MenuModel>::install(std::move(model));
    return installed;
}

}
