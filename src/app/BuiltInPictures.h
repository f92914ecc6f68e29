// The pictures and the cursor built into the program, carried as Qt resources keyed by number. Each
// picture is read once and the same object is handed out afterwards, so drawing into one (its mask) shows
// for every later user. A missing resource gives nothing and is tried again at the next call.
#pragma once

#include "framework/Picture.h"

#include <QCursor>
#include <QHash>
#include <QIcon>
#include <cstdint>
#include <memory>
#include <optional>

namespace BuiltInPictures {

// The picture resource of that number, cached; nullptr when there is none.
std::shared_ptr<Picture> picture(int32_t number);
// The cursor resource of that number, read afresh on every call; nothing when there is none.
std::optional<QCursor> cursor(int32_t number);

std::shared_ptr<Picture> arrow(); // 168, the tab strip's overflow arrow
std::shared_ptr<Picture> arrowmask(); // 169
std::shared_ptr<Picture> AppIconMask(); // 172
std::shared_ptr<Picture> AppIcon(); // 173
QIcon WindowIcon(); // 173, the program's icon in every title bar and task switcher
std::shared_ptr<Picture> SearchTypeButtonPressedFill(); // 175
std::shared_ptr<Picture> SearchTypeButtonPressedL(); // 176
std::shared_ptr<Picture> SearchTypeButtonPressedR(); // 177
std::shared_ptr<Picture> SearchTypeButtonRolloverFill(); // 178
std::shared_ptr<Picture> SearchTypeButtonRolloverL(); // 179
std::shared_ptr<Picture> SearchTypeButtonRolloverR(); // 180
std::shared_ptr<Picture> Web(); // 184, the export button's icon
std::optional<QCursor> CrosshairCursor(); // cursor 168

}

// The cache of pictures read so far; Services::resetAll() releases it.
class BuiltInPictureCache {
public:
    static std::unique_ptr<BuiltInPictureCache> makeDefault() { return std::make_unique<BuiltInPictureCache>(); }
    QHash<int32_t, std::shared_ptr<Picture>> pictures;
};
