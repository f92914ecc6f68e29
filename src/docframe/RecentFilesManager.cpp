// Open Recent: adding, trimming, storing, restoring and clearing the entries.
#include "docframe/RecentFilesManager.h"

#include "core/FileCommands.h"
#include "core/Preferences.h"
#include "core/TransportableArray.h"
#include "core/TransportableFolderItem.h"
#include "docframe/MultipleDocumentApplication.h"
#include "framework/Services.h"

namespace RecentFilesManager {

namespace {

    const QString kMaxKey = QStringLiteral("MaxRecentFiles");
    const QString kItemsKey = QStringLiteral("RecentItems");

    QList<QFileInfo>& list() { return Service<RecentFiles>::get().entries; }

    // A new entry goes to the top, and only for a file that exists.
    void placeAtTop(const QFileInfo& file)
    {
        if (!FileCommands::FileIsOK(file))
            return;
        list().prepend(QFileInfo(file.absoluteFilePath()));
    }

}

int32_t MaximumRecentFiles()
{
    // Below 1 can only come from a hand-edited file; it would leave no entry or name no position.
    if (Preferences::IntegerValue(kMaxKey, 0) < 1)
        Preferences::setIntegerValue(kMaxKey, 10);
    return Preferences::IntegerValue(kMaxKey, 10);
}

void Add(const QFileInfo& file)
{
    for (const QFileInfo& listed : std::as_const(list())) {
        if (FileCommands::CompareFiles(listed, file))
            return;
    }
    placeAtTop(file);
    const int32_t maximum = MaximumRecentFiles();
    if (list().size() > maximum)
        list().removeAt(maximum);
}

void Store()
{
    auto items = std::make_shared<TransportableArray>();
    for (const QFileInfo& file : std::as_const(list()))
        items->Append(std::make_shared<TransportableFolderItem>(file));
    Preferences::setObjectValue(kItemsKey, items);
}

void Restore()
{
    auto items = std::dynamic_pointer_cast<TransportableArray>(Preferences::ObjectValue(kItemsKey));
    if (!items)
        return;
    for (int32_t i = items->Count() - 1; i >= 0; --i) {
        if (auto file = std::dynamic_pointer_cast<TransportableFolderItem>(items->Item(i)))
            placeAtTop(file->Value);
    }
}

void Clear() { list().clear(); }

void EnableMenu()
{
    QList<QFileInfo>& entries = list();
    entries.removeIf([](const QFileInfo& file) { return !FileCommands::FileIsOK(file); });
}

void Choose(int index)
{
    if (index < 0 || index >= list().size())
        return;
    if (MultipleDocumentApplication* app = MultipleDocumentApplication::current())
        app->RestoreDocument(list().at(index), false);
}

QList<QFileInfo> entries() { return list(); }

}
