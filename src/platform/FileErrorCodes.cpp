// File-system error codes from errno values and Qt's file errors.
#include "platform/FileErrorCodes.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace FileErrorCodes {

namespace {

    // For "no such file": is the item itself missing, or a folder above it?
    int missingCode(const QString& path)
    {
        const QFileInfo info(path);
        // Only the direct parent needs checking, because it cannot exist when a folder higher up
        // is missing. For /a/b/c.txt without /a/b the code is 100; with /a/b present it is 101.
        return info.absoluteDir().exists() ? kFileNotFound : kDestDoesNotExist;
    }

}

int fromErrno(int errnoValue, const QString& path)
{
    switch (errnoValue) {
    case 0:
        return kNoError;
    case ENOENT:
        return missingCode(path);
    case ENOTDIR:
        return kDestDoesNotExist;
    case EACCES:
    case EPERM:
    case EROFS:
        return kAccessDenied;
    case ENOMEM:
        return kNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
        return kFileInUse;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return kInvalidName;
    default:
        // Negated to stay clear of 100-105: EIO, 5 on Linux, becomes -5.
        return -errnoValue;
    }
}

int fromFileError(QFileDevice::FileError error, const QString& path)
{
    switch (error) {
    case QFileDevice::NoError:
        return kNoError;
    case QFileDevice::PermissionsError:
        return kAccessDenied;
    case QFileDevice::ResourceError:
        return kNotEnoughMemory;
    case QFileDevice::OpenError:
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError: {
        const QFileInfo info(path);
        // The folder is tested first, since a missing folder makes the item missing too and would
        // otherwise be reported as 101.
        if (!info.absoluteDir().exists())
            return kDestDoesNotExist;
        // exists() follows links and is false for a dangling one; isSymLink() keeps that link from
        // counting as missing.
        if (!info.exists() && !info.isSymLink())
            return kFileNotFound;
        return kOtherError;
    }
    default:
        return kOtherError;
    }
}

}
