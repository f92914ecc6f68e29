// The application's resource folder, found from the program's location.
#include "platform/MainBundle.h"

#include "framework/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace MainBundle {

namespace {
    // A service so that a folder a test chose goes with that test function.
    struct Override {
        QString folder;
        static std::unique_ptr<Override> makeDefault() { return std::make_unique<Override>(); }
    };

    QString& overridden()
    {
        return Service<Override>::get().folder;
    }
}

QString resourcesFolder()
{
    if (!overridden().isEmpty())
        return overridden();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.absoluteFilePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral("../share/plotweave/resources")));
}

void setResourcesFolder(const QString& folder)
{
    overridden() = folder;
}

}
