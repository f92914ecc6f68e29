// The default system-version query: this platform has no version of that kind to give.
#include "platform/SystemVersion.h"

namespace {

class NoSystemVersion final : public SystemVersion {
public:
    bool query(int32_t&) const override { return false; }
};

}

SystemVersion::~SystemVersion() = default;

std::unique_ptr<SystemVersion> SystemVersion::makeDefault()
{
    return std::make_unique<NoSystemVersion>();
}
