// The tool bar's items.
#include "docwindow/MainToolbar.h"

#include "core/Localization.h"
#include "core/kCommonStrings.h"
#include "framework/ControlOpen.h"
#include "framework/Picture.h"
#include "framework/Services.h"

#include <QAction>
#include <QPixmap>
#include <QSizePolicy>

namespace {

// Stands in when the shell installs no pictures; the null it answers is what the constructor tests
// for before it sets the export icon.
class NoToolbarPictures final : public ToolbarPictures {
public:
    std::shared_ptr<Picture> Web() override { return nullptr; }
};

}

std::unique_ptr<ToolbarPictures> ToolbarPictures::makeDefault()
{
    return std::make_unique<NoToolbarPictures>();
}

MainToolbar::MainToolbar(QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("MainToolbar1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));

    // The order of these calls is the order on the bar, and the numbers in the names do not follow
    // it: position 0 is ToolItem2, position 1 is ToolItem1. Moving a call changes what Item()
    // answers for the positions after it.
    ToolItem2 = push(QStringLiteral("ToolItem2"), kCommonStrings::kSave());
    ToolItem1 = push(QStringLiteral("ToolItem1"), Localization::kOpenImageMap());
    ToolItem4 = separator(QStringLiteral("ToolItem4"));
    ToolItem3 = push(QStringLiteral("ToolItem3"), kCommonStrings::kInspector());
    ToolItem9 = separator(QStringLiteral("ToolItem9"));
    ToolItem8 = push(QStringLiteral("ToolItem8"), Localization::kChangeBackImage());

    // The flexible space takes what the others leave, so Preview and Export stand at the right edge.
    auto* space = new QWidget(this);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // addWidget wraps the widget in an action, so the space counts as an item like the others and
    // can be named.
    ToolItem5 = addWidget(space);
    ToolItem5->setObjectName(QStringLiteral("ToolItem5"));
    ToolItem5->setText(QStringLiteral("Untitled"));

    ToolItem6 = push(QStringLiteral("ToolItem6"), kCommonStrings::kPreview());
    ToolItem7 = push(QStringLiteral("ToolItem7"), Localization::kExportToWebSite());
    if (const std::shared_ptr<Picture> web = Service<ToolbarPictures>::get().Web())
        ToolItem7->setIcon(QPixmap::fromImage(web->toImage()));
}

QAction* MainToolbar::push(const QString& name, const QString& caption)
{
    QAction* item = addAction(caption);
    item->setObjectName(name);
    // The buttons carry no help tag; Qt would show the caption again as one.
    if (QWidget* button = widgetForAction(item))
        button->installEventFilter(this);
    // One signal serves all the push items; the lambda keeps the action so that the receiver can
    // tell which was clicked.
    connect(item, &QAction::triggered, this, [this, item] { Q_EMIT Action(item); });
    return item;
}

QAction* MainToolbar::separator(const QString& name)
{
    QAction* item = addSeparator();
    item->setObjectName(name);
    item->setText(QStringLiteral("Untitled"));
    return item;
}

QAction* MainToolbar::Item(int position) const
{
    // actions() includes the separators and the space, so they take up positions: Item(2) is the
    // first separator and Item(6) the flexible space.
    const QList<QAction*> items = actions();
    return position >= 0 && position < items.size() ? items.at(position) : nullptr;
}

bool MainToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here, before the button can show its tip.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QToolBar::eventFilter(watched, event);
}

bool MainToolbar::event(QEvent* event)
{
    // Qt's own handling comes first and its result is kept, because Opened may run the window's
    // code before this method returns.
    const bool result = QToolBar::event(event);
    if (ControlOpen::opensNow(event, mOpened))
        Q_EMIT Opened();
    return result;
}
