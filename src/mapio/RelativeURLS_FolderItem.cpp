// Address text to local items: the two operations of RelativeURLS that meet the file system.
#include "core/FileCommands.h"
#include "mapio/RelativeURLS.h"

#include <QUrl>

namespace RelativeURLS {

QFileInfo GetFolderItemFromURL(const QString& url)
{
    if (IsRemoteAddress(url))
        return QFileInfo();
    QString path = url;
    // "file:///home/ann/a.gif" names "/home/ann/a.gif": the slash after the host part is the path's own.
    if (path.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        path.remove(0, 7);
    path = QUrl::fromPercentEncoding(path.toUtf8());
    // Anything but an absolute path would be taken against the working folder.
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return QFileInfo();
    return QFileInfo(path);
}

QFileInfo ResolveRelativeURL(const QString& relative, const QFileInfo& base)
{
    if (!FileCommands::FileIsOK(base)) {
        if (GetURLTypeID(relative) == 7)
            return GetFolderItemFromURL(relative);
        return QFileInfo();
    }
    // A "%" in the page's own path is kept as a character when the result's escapes are decoded.
    QString slashPath = FileCommands::posixLongAbsolutePath(base);
    slashPath.replace(QLatin1Char('%'), QLatin1String("%25"));
    return GetFolderItemFromURL(ResolveRelativeURL(relative, slashPath));
}

}
