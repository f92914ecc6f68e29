// Type and creator codes as the user extended attributes "user.plotweave.type" and "user.plotweave.creator".
#include "docwindow/MapFileType.h"

#include <QFile>
#include <sys/xattr.h>

namespace MapFileType {

namespace {

constexpr char kTypeAttribute[] = "user.plotweave.type";
constexpr char kCreatorAttribute[] = "user.plotweave.creator";

}

QString typeCode(const QFileInfo& file)
{
    const QByteArray path = QFile::encodeName(file.filePath());
    char value[16];
    const ssize_t size = ::getxattr(path.constData(), kTypeAttribute, value, sizeof value);
    // A code is four characters; anything else on the file is not ours.
    if (size != 4)
        return QString();
    return QString::fromLatin1(value, 4);
}

void setTypeAndCreator(const QFileInfo& file, const QString& type, const QString& creator)
{
    const QByteArray path = QFile::encodeName(file.filePath());
    const QByteArray t = type.toLatin1();
    const QByteArray c = creator.toLatin1();
    ::setxattr(path.constData(), kTypeAttribute, t.constData(), size_t(t.size()), 0);
    ::setxattr(path.constData(), kCreatorAttribute, c.constData(), size_t(c.size()), 0);
}

}
