// The Help menu's Submit Feedback item (BetaMenu), and the registration of every item class the menu bar
// names before the bar is built.
#pragma once

#include "framework/MenuItem.h"

class BetaMenu : public MenuItem {
    Q_OBJECT
public:
    bool Action() override;
    bool hasOwnAction() const override { return true; }
};

namespace ApplicationMenuItems {
// Registers the framework's item classes, Check For Update... and Submit Feedback.
void registerClasses();
}
