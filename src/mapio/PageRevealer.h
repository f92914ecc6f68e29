// Showing an exported page selected in the desktop's file manager. The desktop form goes through the
// platform's freedesktop reveal; tests record the request instead of starting a file manager.
#pragma once

#include "framework/Services.h"

#include <QFileInfo>
#include <memory>

class PageRevealer {
public:
    virtual ~PageRevealer() = default;
    // Asks for the file to be shown; false when the file is not usable.
    virtual bool reveal(const QFileInfo& file) = 0;

    // The default `Service<PageRevealer>`: the desktop's file manager (AppleEventMaster::AE_DoRevealFile).
    static std::unique_ptr<PageRevealer> makeDefault();
};
