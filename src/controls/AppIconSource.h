// What the application icon canvas needs of the application shell: the application's icon picture and
// the picture of its mask, each loaded once and the same object on every call. Either may be absent.
#pragma once

#include <memory>

class Picture;

class AppIconSource {
public:
    virtual ~AppIconSource() = default;
    virtual std::shared_ptr<Picture> AppIcon() = 0;
    virtual std::shared_ptr<Picture> AppIconMask() = 0;
};
