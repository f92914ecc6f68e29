// Writing a whole file or nothing.
#include "framework/AtomicFile.h"

#include <QSaveFile>
#include <cerrno>

namespace AtomicFile {

bool write(const QString& path, const QByteArray& bytes, int* systemError)
{
    // Qt's file errors are too coarse to tell a read-only folder from a missing one; errno right after the
    // failing call can.
    const auto failed = [systemError](int error) {
        if (systemError)
            *systemError = error;
        return false;
    };
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, so a short write (disk full, a size limit) shows in write()'s count: Qt 6.4 commits a
    // buffered file whose final flush wrote only part of it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(errno);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int error = errno;
        file.cancelWriting();
        return failed(error);
    }
    errno = 0;
    if (!file.commit())
        return failed(errno);
    return true;
}

}
