// The application's resource folder, found from the program's location.
#include "platform/MainBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace MainBundle {

namespace {
    QString& overridden()
    {
        static QString folder;
        return folder;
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
