// Adapters from what the lower floors ask to the application's windows.
#include "app/ProgramServices.h"

#include "app/App.h"
#include "app/AppFloatingWindows.h"
#include "app/BuildDate.h"
#include "app/BuiltInToolbarPictures.h"
#include "app/ShellCanvasApplication.h"
#include "core/ApplicationFacts.h"
#include "core/ApplicationIdentity.h"
#include "docwindow/TipDisplay.h"
#include "feedback/WNDNotesWarning.h"
#include "framework/Services.h"
#include "inspector/WNDPreview.h"

namespace {

// One display name serves both the identity and the facts, so the two cannot drift apart. The
// adapters here hold next to no state: each forwards a question to the application's own code when
// it is asked, and install() hands one instance of each to its service.
const QString kName = QStringLiteral("ZUNO Plotweave");

class AppIdentity final : public ApplicationIdentity {
public:
    QString ApplicationIdentifier() const override { return App::kIdentifier(); }
    QString ApplicationName() const override { return kName; }
};

class AppFacts final : public ApplicationFacts {
public:
    QString ApplicationName() const override { return kName; }
    // The leading :: is needed: inside this class the plain name finds this member, not the free
    // function.
    QDate BuildDate() const override { return ::BuildDate().date(); }
    AppIconSource* AppIcon() const override { return &mIcon; }

private:
    // Mutable because AppIcon() is const yet hands out a non-const pointer. That pointer stays
    // valid as long as this facts object lives.
    mutable BuiltInAppIcon mIcon;
};

class TipWindow final : public TipDisplay {
public:
    void ShowTip(int32_t number, int32_t icon, const QString& text) override
    {
        // The window is fetched when a tip is shown, so installing this adapter creates no window.
        WNDNotesWarning::instance()->ShowTip(number, icon, text);
    }
};

}

namespace ProgramServices {

void install()
{
    Service<ApplicationIdentity>::install(std::make_unique<AppIdentity>());
    Service<ApplicationFacts>::install(std::make_unique<AppFacts>());
    ShellCanvasApplication::install();
    BuiltInToolbarPictures::install();
    Service<TipDisplay>::install(std::make_unique<TipWindow>());
    AppFloatingWindows::install();
    WNDPreview::installAsPagePreview();
}

}
