// The two triggers of the update check.
#include "update/SoftwareUpdate.h"

#include "core/MakerSiteConnection.h"
#include "core/Settings.h"
#include "core/kCommonStrings.h"
#include "framework/MenuItemClasses.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "update/CheckVersionStrings.h"
#include "update/MICheckForUpdate.h"
#include "update/OnOpenVersionCheck.h"
#include "update/SoftwareUpdateHost.h"
#include "update/UpdateSettings.h"

namespace SoftwareUpdate {

namespace {

    // The one argument sets both flags in opposite senses: a silent check shows no messages and
    // respects a skipped version, any other check does neither.
    OnOpenVersionCheck* startCheck(bool silent)
    {
        auto* check = new OnOpenVersionCheck();
        // The check has no parent, so it must own itself. This and the flags are set before
        // CheckVersion because a request can end before Get returns, as it does for an address
        // that is not https.
        check->setDeleteWhenDone(true);
        check->SurpressMessages = silent;
        check->AlwaysCheckForNewVersion = !silent;
        check->CheckVersion(UpdateSettings::versionDescriptionUrl(), Service<SoftwareUpdateHost>::get().LongVersion());
        return check;
    }

}

OnOpenVersionCheck* startupCheck()
{
    // Either condition ends the start-up check without a message, unlike checkForUpdate, which
    // explains why nothing was asked.
    if (!Settings::Check_Version.value() || !Service<MakerSiteConnection>::get().available())
        return nullptr;
    return startCheck(true);
}

OnOpenVersionCheck* checkForUpdate()
{
    if (!Service<MakerSiteConnection>::get().available()) {
        Seams::dialogs().errorBox(kCommonStrings::kServiceNotAvailable() + QStringLiteral("\n\n")
            + kCommonStrings::kServiceNotAvailableExpl());
        return nullptr;
    }
    return startCheck(false);
}

QString menuItemText()
{
    return CheckVersionStrings::kCheckForUpdate();
}

void registerMenuItemClass()
{
    // The factory makes a new item on each call and hands its ownership to the caller.
    Service<MenuItemClasses>::get().registerClass(
        QStringLiteral("MICheckForUpdate"), [] { return std::make_unique<MICheckForUpdate>(); });
}

}
