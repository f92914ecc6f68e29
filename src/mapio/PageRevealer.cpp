// The desktop's page revealer.
#include "mapio/PageRevealer.h"

#include "platform/macos/AppleEventMaster.h"

namespace {

class DesktopRevealer final : public PageRevealer {
public:
    bool reveal(const QFileInfo& file) override { return AppleEventMaster::AE_DoRevealFile(file); }
};

}

PageRevealer& PageRevealer::desktop()
{
    static DesktopRevealer instance;
    return instance;
}
