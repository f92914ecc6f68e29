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

QString namedResource(const QString& base, const QString& extension)
{
    const QString name = extension.isEmpty() ? base : base + QLatin1Char('.') + extension;
    if (base.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString path = QDir(resourcesFolder()).filePath(name);
    return QFileInfo::exists(path) ? path : QString();
}

void setResourcesFolder(const QString& folder)
{
    overridden() = folder;
}

}
