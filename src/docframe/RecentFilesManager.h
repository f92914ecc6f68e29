// File > Open Recent: the files recently opened or saved, newest addition first, at most MaxRecentFiles of
// them, kept across launches under RecentItems in the preferences. The entries live in the RecentFiles
// service; the submenu shows them above its separator and Clear Menu.
#pragma once

#include <QFileInfo>
#include <QList>
#include <cstdint>
#include <memory>

class RecentFiles {
public:
    QList<QFileInfo> entries; // position 0 is the top of the submenu
    static std::unique_ptr<RecentFiles> makeDefault() { return std::make_unique<RecentFiles>(); }
};

namespace RecentFilesManager {

// Puts an existing file at the top unless it is listed already (listed entries keep their place), then
// removes one entry beyond the maximum.
void Add(const QFileInfo& file);
// MaxRecentFiles; a value below 1 (missing, 0, or hand-edited) is replaced by 10 in the preferences.
int32_t MaximumRecentFiles();
// Writes the entries under RecentItems (the preferences file is written by the application).
void Store();
// Rebuilds the entries from RecentItems, skipping what is not a file or no longer exists.
void Restore();
void Clear();
// The menu enabling of the entries: an entry whose file has gone away leaves the list for good.
void EnableMenu();
// Choosing the entry at the position: the application opens (or brings forward) its file.
void Choose(int index);

QList<QFileInfo> entries();

}
