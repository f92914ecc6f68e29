// The fixed build date.
#include "app/BuildDate.h"

QDateTime BuildDate(const MultipleDocumentApplication*)
{
    return QDateTime(QDate(2008, 2, 22), QTime(10, 0, 22), Qt::LocalTime);
}
