// Moving an item to the freedesktop trash.
#include "platform/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Trash {

QString homeTrashFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .absoluteFilePath(QStringLiteral("Trash"));
}

bool moveToTrash(const QString& path)
{
    // Qt 6.4 moves the item into "files" under the working directory when it cannot make the home
    // trash; make sure the trash is there first, and refuse when it cannot be.
    const QString trash = homeTrashFolder();
    if (!QDir().mkpath(trash) || !QFileInfo(trash).isDir())
        return false;
    QString pathInTrash;
    if (!QFile::moveToTrash(path, &pathInTrash))
        return false;
    const QFileInfo original(path);
    return !original.exists() && !original.isSymLink() && QFileInfo::exists(pathInTrash);
}

}
