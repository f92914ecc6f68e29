// The application icon canvas: the icon's mask is put into the shared icon picture once the control
// opens, and every paint draws the icon scaled down.
#include "controls/cAppIcon.h"

#include "controls/AppIconSource.h"
#include "framework/ControlOpen.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QPainter>

cAppIcon::cAppIcon(AppIconSource* source, QWidget* parent)
    : QWidget(parent)
    , mSource(source)
{
}

bool cAppIcon::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    if (ControlOpen::opensNow(event, mOpened))
        Open();
    return result;
}

void cAppIcon::Open()
{
    if (!mSource)
        return;
    const std::shared_ptr<Picture> icon = mSource->AppIcon();
    const std::shared_ptr<Picture> mask = mSource->AppIconMask();
    // The icon is the application's one shared picture, so from here on every drawing of it is masked;
    // a second control drawing the same mask again changes nothing.
    if (icon && mask)
        icon->Mask()->Graphics().DrawPicture(mask, 0, 0);
}

void cAppIcon::paintEvent(QPaintEvent*)
{
    const std::shared_ptr<Picture> icon = mSource ? mSource->AppIcon() : nullptr;
    if (!icon)
        return;
    QPainter painter(this);
    Graphics g(painter, width(), height());
    g.DrawPicture(icon, 0, 0, kIconSize, kIconSize, 0, 0, icon->Width(), icon->Height());
}
