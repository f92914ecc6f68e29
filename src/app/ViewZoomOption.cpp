// The zoom menu's members added at run time.
#include "app/ViewZoomOption.h"

#include "framework/MenuModel.h"
#include "framework/Services.h"

// The constructor sets up a template item; create() hands it to the menu bar, which answers the
// installed member. CompleteZoomMenu repeats that until the last caption's index exists, and
// corrects each new member's caption from its index.
ViewZoomOption::ViewZoomOption()
{
    setName(QStringLiteral("ViewZoomOption"));
    setAutoEnable(true);
    setIndex(0);
    setText(QStringLiteral("25%"));
    setKeyboardShortcut(QString());
}

MenuItem* ViewZoomOption::create()
{
    return Service<MenuModel>::get().InstallClone(std::make_unique<ViewZoomOption>());
}

QStringList ViewZoomOption::zoomCaptions()
{
    return { QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
        QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("175%"), QStringLiteral("200%"),
        QStringLiteral("300%"), QStringLiteral("400%"), QStringLiteral("800%") };
}

void ViewZoomOption::CompleteZoomMenu()
{
    MenuModel& bar = Service<MenuModel>::get();
    const QStringList captions = zoomCaptions();
    const QString name = QStringLiteral("ViewZoomOption");
    // With only index 0 present, the passes add 1 ("50%") to 10 ("800%"), and then the test for
    // index 10 ends the loop.
    while (!bar.Child(name, int32_t(captions.size() - 1))) {
        MenuItem* added = create();
        // Without a member to join, no pass could ever succeed, so the loop must stop.
        if (!added)
            break;
        // An index past 10 has no caption: the new member is taken out again before captions.at()
        // could run out of range.
        if (added->Index() >= captions.size()) {
            added->Parent()->Remove(added);
            break;
        }
        added->setText(captions.at(added->Index()));
    }
}
