// The application's own Help menu item classes.
#include "app/ApplicationMenuItems.h"

#include "app/App.h"
#include "app/SoftwareUpdateLink.h"
#include "docframe/MultipleDocumentApplication.h"
#include "feedback/BetaModule.h"
#include "framework/MenuItemClasses.h"
#include "framework/Services.h"

bool BetaMenu::Action()
{
    BetaModule::SubmitFeedback_Action();
    return true;
}

void MICheckForUpdate::EnableMenu()
{
    SoftwareUpdateLink& update = Service<SoftwareUpdateLink>::get();
    setText(update.menuItemText());
    setEnabled(update.available());
}

bool MICheckForUpdate::Action()
{
    Service<SoftwareUpdateLink>::get().checkForUpdate(App::instance());
    return true;
}

namespace ApplicationMenuItems {

void registerClasses()
{
    MultipleDocumentApplication::registerMenuItemClasses();
    MenuItemClasses& classes = Service<MenuItemClasses>::get();
    classes.registerClass(QStringLiteral("BetaMenu"), [] { return std::make_unique<BetaMenu>(); });
    classes.registerClass(QStringLiteral("MICheckForUpdate"), [] { return std::make_unique<MICheckForUpdate>(); });
}

}
