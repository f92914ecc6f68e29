// What the application calls of the software update: the silent check when it opens and the menu command
// Help > Check For Update... (the item class MICheckForUpdate). Each starts a check that owns itself and
// reports through the new-version window or a message; the caller need not keep what they return (tests
// watch it).
#pragma once

#include <QString>

class OnOpenVersionCheck;

namespace SoftwareUpdate {

// The application's open handler: when the preference Check_Version is true, starts a check that shows the
// new-version window for a new version the user has not skipped, and nothing else. nullptr otherwise, and
// in a build without a maker's site.
OnOpenVersionCheck* startupCheck();

// The action of Help > Check For Update...: a check that offers even a skipped version and always answers
// (up to date, an error, or the window). In a build without a maker's site it says the service is not
// available, asks nothing and answers nullptr.
OnOpenVersionCheck* checkForUpdate();

// The text of the menu item, to set each time the menu is about to be shown.
QString menuItemText();

// Registers the item class "MICheckForUpdate" with Service<MenuItemClasses>; call it before the menu bar
// is built.
void registerMenuItemClass();

}
