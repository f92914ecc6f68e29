// The zoom levels of the View > Zoom submenu.
#include "docwindow/ZoomLevels.h"

#include "framework/Numbers.h"

namespace ZoomLevels {

QStringList levels()
{
    return { "25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%", "300%", "400%", "800%" };
}

double factor(const QString& level)
{
    return Numbers::leadingNumber(level) / 100.0;
}

}
