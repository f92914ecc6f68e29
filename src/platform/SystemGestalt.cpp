// The default system query: nothing is known on this platform.
#include "platform/SystemGestalt.h"

SystemGestalt::~SystemGestalt() = default;

std::optional<int32_t> SystemGestalt::query(const QString&) const
{
    return std::nullopt;
}

std::unique_ptr<SystemGestalt> SystemGestalt::makeDefault()
{
    return std::make_unique<SystemGestalt>();
}
