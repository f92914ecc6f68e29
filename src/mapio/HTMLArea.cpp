// One area of an imported map as the page wrote it.
#include "mapio/HTMLArea.h"

bool HTMLArea::opensInNewWindow() const
{
    return target.compare(QLatin1String("_blank"), Qt::CaseInsensitive) == 0;
}
