// Help > Check For Update...: an application-menu item whose text is set at every enabling pass and whose
// action starts the check that always answers. The application registers the class before it builds its
// menu bar (SoftwareUpdate::registerMenuItemClass).
#pragma once

#include "framework/MenuItem.h"

class MICheckForUpdate : public AppleMenuItem {
    Q_OBJECT
public:
    MICheckForUpdate();

    void EnableMenu() override;
    // Starts the menu's check; answers false, as the command leaves nothing else to do.
    bool Action() override;
    bool hasOwnAction() const override { return true; }
};
