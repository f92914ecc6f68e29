// The zoom levels the View > Zoom submenu and the document window's zoom controls offer, as their texts
// ("25%" ... "800%"), and the factor a text stands for.
#pragma once

#include <QString>
#include <QStringList>

namespace ZoomLevels {

// The eleven level texts, smallest first.
QStringList levels();
// The number the text begins with, divided by 100 ("800%" gives 8.0).
double factor(const QString& level);

}
