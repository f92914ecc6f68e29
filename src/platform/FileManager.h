// Showing a file in the desktop's file manager: the freedesktop FileManager1 D-Bus service selects it in
// its folder; when no such service answers, the containing folder is opened instead. No shell is involved.
#pragma once

#include <QDBusConnection>
#include <QString>

namespace FileManager {

// Asks the file manager on the bus to show the item (selected in its folder). The request is sent
// without waiting; when the bus is not connected or the call fails, the folder holding the item is
// opened through the desktop seam.
void showItem(const QString& path, const QDBusConnection& bus = QDBusConnection::sessionBus());

}
