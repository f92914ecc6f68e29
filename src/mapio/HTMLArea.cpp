// One area of an imported map as the page wrote it.
#include "mapio/HTMLArea.h"

QString HTMLArea::shapeType() const
{
    if (shape == QLatin1String("circle"))
        return QStringLiteral("CIRC");
    if (shape == QLatin1String("poly"))
        return QStringLiteral("POLY");
    return QStringLiteral("RECT");
}

bool HTMLArea::opensInNewWindow() const
{
    return target.compare(QLatin1String("_blank"), Qt::CaseInsensitive) == 0;
}
