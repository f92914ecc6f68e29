// The outcome of an update check, as the user sees it.
#include "update/OnOpenVersionCheck.h"

#include "core/Settings.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "update/CheckVersionStrings.h"
#include "update/SoftwareUpdateHost.h"
#include "update/WNDCheckNew.h"

#include <QDateTime>

// Turns the outcome of the inherited version check into what the user sees. Finished brings a code
// that selects the new-version window, the up-to-date message or the error message, while
// EndedWithoutAnswer covers a check that got no answer. Both handlers read the public flags only
// when the signal arrives, so a caller sets them before starting the check.
OnOpenVersionCheck::OnOpenVersionCheck(QObject* parent)
    : MacPADVersionCheckSocket(parent)
{
    connect(this, &MacPADVersionCheckSocket::Finished, this, &OnOpenVersionCheck::onFinished);
    connect(this, &MacPADVersionCheckSocket::EndedWithoutAnswer, this, &OnOpenVersionCheck::onEndedWithoutAnswer);
}

double OnOpenVersionCheck::totalSecondsNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The local date and time are relabelled as UTC, not converted, so no zone offset or
    // daylight-saving shift enters the difference: 00:01 local time on 1 January 1904 gives 60.0
    // in any zone.
    const QDateTime wallClock(now.date(), now.time(), Qt::UTC);
    const QDateTime epoch(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    return double(epoch.msecsTo(wallClock)) / 1000.0;
}

void OnOpenVersionCheck::onFinished(int code)
{
    const SoftwareUpdateHost& host = Service<SoftwareUpdateHost>::get();
    if (code == 5) {
        // A skipped version found by a check without AlwaysCheckForNewVersion opens nothing, yet
        // its time is still recorded below.
        if (!Settings::SkipVersion(NewVersion()).value() || AlwaysCheckForNewVersion)
            WNDCheckNew::instance()->NewVersion(
                NewVersion(), ReleaseNotes(), ProductPageURL(), DownloadURL(0), DownloadSHA256());
    } else if (code == 0) {
        if (!SurpressMessages) {
            const QString latest = CheckVersionStrings::replaceFirst(CheckVersionStrings::kUsingLatestVersion(),
                QStringLiteral("^0"), host.DisplayName() + QLatin1Char(' ') + host.LongVersion());
            Seams::dialogs().msgBox(CheckVersionStrings::kYourUpTodate() + QStringLiteral("\n\n") + latest);
        }
    } else if (!SurpressMessages) {
        showError();
    }
    // Reached for every code, failures included; onEndedWithoutAnswer leaves the stored time as it
    // was.
    Settings::Last_Update_Check.set(totalSecondsNow());
}

void OnOpenVersionCheck::onEndedWithoutAnswer()
{
    if (!SurpressMessages)
        showError();
}

void OnOpenVersionCheck::showError()
{
    Seams::dialogs().errorBox(CheckVersionStrings::kErrorCheckingForUpdate() + QStringLiteral("\n\n")
        + CheckVersionStrings::kErrorCheckingForUpdateMsg());
}
