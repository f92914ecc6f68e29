// Thumbnails in two levels: a table in memory and files on disk under a root folder, filed by a text key.
// A key made from a file is its modification day (eight digits) and its name, at most 30 characters; on
// disk a key lies in <root>/YYYY/MM/DD/<key>, PNG bytes without an extension, written once and never
// rewritten. Two files of one name modified on one day share a key and so a thumbnail.
#pragma once

#include "framework/Picture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <memory>

namespace ThumbnailHandler {

constexpr int kMaxKeyLength = 30;

// The disk level's root; no item until the media browser sets it.
QFileInfo RootFolder();
void setRootFolder(const QFileInfo& folder);
// Makes a cache folder (the root or a date level) readable by its owner only, as the thumbnails of private
// photos are private; an existing folder of ours is made so too. False when there is no folder.
bool MakePrivateFolder(const QString& path);

// The key made from a file: yyyyMMdd of its modification day and its name, cut to kMaxKeyLength code points.
QString KeyFromFile(const QFileInfo& file);
// Whether the key may name a disk file: eight leading digits, no "/" or NUL, and a path that stays under
// the root. Other keys are neither stored nor looked up on disk.
bool IsUsableKey(const QString& key);

// Files the picture under the key made from the file; nothing when the file does not exist.
void AddThumbnail(const std::shared_ptr<Picture>& picture, const QFileInfo& file);
// Files the picture on disk (unless a file already lies there) and in memory. Nothing when the year
// folder cannot be made, the key is not usable, the root is not set or there is no picture.
void AddThumbnail(const std::shared_ptr<Picture>& picture, const QString& key);
// From memory, else from disk (kept in memory from then on); nothing when neither has it.
std::shared_ptr<Picture> GetThumbNail(const QString& key);
// Whether the memory level holds the key (the disk is not consulted).
bool HasThumbNail(const QString& key);

// yyyyMMddhhmmss; "" for no date.
QString DateAsString(const QDateTime& date);
// The item at the absolute POSIX path (links not resolved); no item for an empty or relative path.
QFileInfo UnixPathToFolderitem(const QString& path);

}

// The two module-level values behind ThumbnailHandler, one per run (tests reset them as a new run).
class ThumbnailStore {
public:
    static std::unique_ptr<ThumbnailStore> makeDefault() { return std::make_unique<ThumbnailStore>(); }
    QFileInfo root;
    QHash<QString, std::shared_ptr<Picture>> memory; // case-folded key
};
