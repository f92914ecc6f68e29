// The two triggers of the update check.
#include "update/SoftwareUpdate.h"

#include "core/Preferences.h"
#include "framework/MenuItemClasses.h"
#include "framework/Services.h"
#include "update/CheckVersionStrings.h"
#include "update/MICheckForUpdate.h"
#include "update/OnOpenVersionCheck.h"
#include "update/SoftwareUpdateHost.h"
#include "update/UpdateSettings.h"

namespace SoftwareUpdate {

namespace {

    OnOpenVersionCheck* startCheck(bool silent)
    {
        auto* check = new OnOpenVersionCheck();
        check->setDeleteWhenDone(true);
        check->SurpressMessages = silent;
        check->AlwaysCheckForNewVersion = !silent;
        check->CheckVersion(UpdateSettings::versionDescriptionUrl(), Service<SoftwareUpdateHost>::get().LongVersion());
        return check;
    }

}

OnOpenVersionCheck* startupCheck()
{
    if (!Preferences::BooleanValue(QStringLiteral("Check_Version"), false))
        return nullptr;
    return startCheck(true);
}

OnOpenVersionCheck* checkForUpdate()
{
    return startCheck(false);
}

QString menuItemText()
{
    return CheckVersionStrings::kCheckForUpdate();
}

void registerMenuItemClass()
{
    Service<MenuItemClasses>::get().registerClass(
        QStringLiteral("MICheckForUpdate"), [] { return std::make_unique<MICheckForUpdate>(); });
}

}
