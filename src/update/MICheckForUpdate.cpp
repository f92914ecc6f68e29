// The menu command of the update check.
#include "update/MICheckForUpdate.h"

#include "update/SoftwareUpdate.h"

MICheckForUpdate::MICheckForUpdate() = default;

void MICheckForUpdate::EnableMenu()
{
    setText(SoftwareUpdate::menuItemText());
}

bool MICheckForUpdate::Action()
{
    SoftwareUpdate::checkForUpdate();
    return false;
}
