// The application's own Help menu item class and the registration of the item classes.
#include "app/ApplicationMenuItems.h"

#include "docframe/MultipleDocumentApplication.h"
#include "feedback/BetaModule.h"
#include "framework/MenuItemClasses.h"
#include "framework/Services.h"
#include "update/SoftwareUpdate.h"

bool BetaMenu::Action()
{
    BetaModule::SubmitFeedback_Action();
    return true;
}

namespace ApplicationMenuItems {

void registerClasses()
{
    MultipleDocumentApplication::registerMenuItemClasses();
    SoftwareUpdate::registerMenuItemClass();
    Service<MenuItemClasses>::get().registerClass(
        QStringLiteral("BetaMenu"), [] { return std::make_unique<BetaMenu>(); });
}

}
