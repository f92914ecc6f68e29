// The list of every service slot used so far, so one call can put them all back to their defaults.
#include "framework/Services.h"

#include "framework/SingleWindows.h"

#include <vector>

namespace {
std::vector<void (*)()>& resets()
{
    static std::vector<void (*)()> list;
    return list;
}
}

namespace Services {

void resetAll()
{
    // The windows first: one going may still use the services it was made with.
    Service<SingleWindows>::get().closeAll();
    // Newest first: a service installed later may hold on to one installed before it.
    const auto& list = resets();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        (*it)();
}

namespace detail {
    void registerReset(void (*reset)())
    {
        resets().push_back(reset);
    }
}

}
