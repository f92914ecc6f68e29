// The Help menu's item classes that belong to the application: Submit Feedback (BetaMenu) and Check For
// Update... (MICheckForUpdate). Registered by name before the menu bar is built.
#pragma once

#include "framework/MenuItem.h"

class BetaMenu : public MenuItem {
    Q_OBJECT
public:
    bool Action() override;
};

class MICheckForUpdate : public AppleMenuItem {
    Q_OBJECT
public:
    // The text from the software update; disabled while no software update is built in.
    void EnableMenu() override;
    bool Action() override;
};

namespace ApplicationMenuItems {
// Registers the framework's item classes and these two; run before the menu bar is built.
void registerClasses();
}
