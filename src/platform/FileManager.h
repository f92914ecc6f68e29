// Showing a file in the desktop's file manager: the freedesktop FileManager1 D-Bus service selects it in
// its folder; when no such service answers, the containing folder is opened instead. No shell is involved.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <memory>

namespace FileManager {

// Asks the file manager on the bus to show the item (selected in its folder). The request is sent
// without waiting; when the bus is not connected or the call fails, the folder holding the item is
// opened through the desktop seam.
void showItem(const QString& path, const QDBusConnection& bus = QDBusConnection::sessionBus());

}

// The one way the program shows a file in the file manager (AppleEventMaster, the export, FileCommands);
// the default is showItem on the session bus, tests install a recording one.
class FileManagerService {
public:
    virtual ~FileManagerService() = default;
    virtual void showItem(const QString& path) = 0;
    static std::unique_ptr<FileManagerService> makeDefault();
};
