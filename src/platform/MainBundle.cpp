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
