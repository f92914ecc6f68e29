// The desktop's page revealer.
#include "mapio/PageRevealer.h"

#include "platform/macos/AppleEventMaster.h"

namespace {

class DesktopRevealer final : public PageRevealer {
public:
    bool reveal(const QFileInfo& file) override { return AppleEventMaster::AE_DoRevealFile(file); }
};

}

// Each call makes a new revealer, which the caller owns; its class is visible only in this file.
std::unique_ptr<PageRevealer> PageRevealer::makeDefault()
{
    return std::make_unique<DesktopRevealer>();
}
