// Device and inode comparison through stat().
#include "platform/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

namespace FileIdentity {

namespace {
    bool identity(const QFileInfo& item, struct stat& st)
    {
        if (item.filePath().isEmpty())
            return false;
        const QByteArray path = QFile::encodeName(item.absoluteFilePath());
        // stat() follows symbolic links, so a link matches its target, while a dangling link fails
        // here and matches nothing.
        return ::stat(path.constData(), &st) == 0;
    }
}

bool SameFile(const QFileInfo& a, const QFileInfo& b)
{
    struct stat first { };
    struct stat second { };
    if (!identity(a, first) || !identity(b, second))
        return false;
    // Inode numbers are unique only within one device, so both fields must agree.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}
