// The desktop's page revealer.
#include "mapio/PageRevealer.h"

#include "core/FileCommands.h"

namespace {

class DesktopRevealer final : public PageRevealer {
public:
    bool reveal(const QFileInfo& file) override
    {
        if (!FileCommands::FileIsOK(file))
            return false;
        FileCommands::RevealInFinder(file);
        return true;
    }
};

}

std::unique_ptr<PageRevealer> PageRevealer::makeDefault()
{
    return std::make_unique<DesktopRevealer>();
}
