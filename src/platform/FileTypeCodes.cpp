// Type and creator codes as user extended attributes (getxattr/setxattr).
#include "platform/FileTypeCodes.h"

#include <QFile>

#include <cerrno>
#include <sys/xattr.h>

namespace {

bool writeAttribute(const QByteArray& path, const char* name, const QString& value)
{
    if (value.isEmpty())
        return removexattr(path.constData(), name) == 0 || errno == ENODATA;
    const QByteArray bytes = value.toUtf8();
    return setxattr(path.constData(), name, bytes.constData(), size_t(bytes.size()), 0) == 0;
}

QString readAttribute(const QString& path, const char* name)
{
    // A code is four letters; anything much longer is not ours and reads as no code.
    char buffer[64];
    const ssize_t length = getxattr(QFile::encodeName(path).constData(), name, buffer, sizeof buffer);
    if (length <= 0)
        return {};
    return QString::fromUtf8(buffer, length);
}

}

bool FileTypeCodes::write(const QString& path, const QString& type, const QString& creator)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (path.isEmpty())
        return false;
    return writeAttribute(encoded, kTypeAttribute, type) && writeAttribute(encoded, kCreatorAttribute, creator);
}

QString FileTypeCodes::type(const QString& path)
{
    return readAttribute(path, kTypeAttribute);
}

QString FileTypeCodes::creator(const QString& path)
{
    return readAttribute(path, kCreatorAttribute);
}
