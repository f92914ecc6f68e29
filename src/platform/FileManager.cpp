// Showing a file in the desktop's file manager over D-Bus, with opening its folder as the fallback.
#include "platform/FileManager.h"

#include "framework/Logging.h"
#include "framework/Seams.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QUrl>

namespace FileManager {

namespace {

    void openContainingFolder(const QString& path)
    {
        Seams::desktop().openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }

}

void showItem(const QString& path, const QDBusConnection& bus)
{
    if (!bus.isConnected()) {
        openContainingFolder(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString() } << QString();
    // Not waited for: a file manager that is slow to start must not freeze the program.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [path](QDBusPendingCallWatcher* finished) {
        if (finished->isError()) {
            qCDebug(lcPlatform) << "no file manager answered over D-Bus:" << finished->error().message();
            openContainingFolder(path);
        }
        finished->deleteLater();
    });
}

}

namespace {

class SessionFileManager final : public FileManagerService {
public:
    void showItem(const QString& path) override { FileManager::showItem(path); }
};

}

std::unique_ptr<FileManagerService> FileManagerService::makeDefault()
{
    return std::make_unique<SessionFileManager>();
}
