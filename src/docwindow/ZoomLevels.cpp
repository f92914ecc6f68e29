// The zoom levels of the View > Zoom submenu: the captions of its "ViewZoomOption" items where the menu
// bar holds them, else the same eleven levels the bar adds at start-up.
#include "docwindow/ZoomLevels.h"

#include "framework/MenuModel.h"
#include "framework/Numbers.h"
#include "framework/Services.h"

namespace ZoomLevels {

QStringList levels()
{
    QStringList captions;
    const MenuModel& menus = Service<MenuModel>::get();
    for (int32_t index = 0; MenuItem* item = menus.Child(QStringLiteral("ViewZoomOption"), index); ++index)
        captions << item->Text();
    if (!captions.isEmpty())
        return captions;
    return { QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
        QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("175%"), QStringLiteral("200%"),
        QStringLiteral("300%"), QStringLiteral("400%"), QStringLiteral("800%") };
}

double factor(const QString& level)
{
    return Numbers::leadingNumber(level) / 100.0;
}

}
