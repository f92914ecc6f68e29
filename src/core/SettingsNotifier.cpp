// The announcer of preference changes; its signals are all it has.
#include "core/SettingsNotifier.h"

std::unique_ptr<SettingsNotifier> SettingsNotifier::makeDefault()
{
    return std::make_unique<SettingsNotifier>();
}
