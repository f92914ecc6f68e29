// File > Open Recent: the files recently opened or saved, newest addition first, at most MaxRecentFiles of
// them, kept across launches under RecentItems in the preferences. The list is the submenu itself
// ("FileOpenRecent"): RecentMenuItem entries above its separator and Clear Menu.
#pragma once

#include <QFileInfo>
#include <QList>
#include <cstdint>

namespace RecentFilesManager {

// Puts an existing file at the top unless it is listed already (a listed entry keeps its place), then
// removes the one entry at the position of the maximum, if the list is longer.
void Add(const QFileInfo& file);
// The most entries the list holds, whatever a hand-edited MaxRecentFiles says.
constexpr int32_t kMostRecentFiles = 100;
// MaxRecentFiles, at most kMostRecentFiles; a value below 1 (missing, 0, or hand-edited) is replaced by 10
// in the preferences.
int32_t MaximumRecentFiles();
// Writes the entries under RecentItems (the preferences file is written by the application).
void Store();
// Rebuilds the entries from the first MaximumRecentFiles() items of RecentItems, in the stored order,
// skipping what is not a file or is gone.
void Restore();
// Removes every entry; the preferences keep the old list until the next quit.
void Clear();

// The files of the entries, top first.
QList<QFileInfo> entries();

}
