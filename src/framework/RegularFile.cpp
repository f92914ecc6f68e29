// Reading a whole regular file within a limit.
#include "framework/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

    std::optional<QByteArray> fail(QString* errorText, const QString& why)
    {
        if (errorText)
            *errorText = why;
        return std::nullopt;
    }

    QString systemReason(int error)
    {
        return QStringLiteral("The file could not be read: ") + QString::fromLocal8Bit(std::strerror(error))
            + QLatin1Char('.');
    }

    QString notRegularText()
    {
        return QStringLiteral("This is not a regular file: folders, devices and pipes cannot be opened.");
    }

    class Descriptor {
    public:
        explicit Descriptor(int fd)
            : mFd(fd)
        {
        }
        ~Descriptor()
        {
            if (mFd >= 0)
                ::close(mFd);
        }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        int get() const { return mFd; }

    private:
        int mFd;
    };

}

QString tooLargeText(qint64 limit)
{
    return QStringLiteral("The file is larger than %1 MB, the most this program reads.").arg(limit / (1024 * 1024));
}

std::optional<QByteArray> read(const QString& path, qint64 limit, QString* errorText)
{
    if (path.isEmpty())
        return fail(errorText, systemReason(ENOENT));
    const QByteArray native = QFile::encodeName(path);
    struct stat info { };
    // Checked before opening: opening some devices has effects of its own.
    if (::stat(native.constData(), &info) != 0)
        return fail(errorText, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        return fail(errorText, notRegularText());
    if (info.st_size > limit)
        return fail(errorText, tooLargeText(limit));

    // Without blocking: a pipe that replaced the file since the check would otherwise wait for a writer.
    const Descriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return fail(errorText, systemReason(errno));
    if (::fstat(fd.get(), &info) != 0)
        return fail(errorText, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        return fail(errorText, notRegularText());
    if (info.st_size > limit)
        return fail(errorText, tooLargeText(limit));

    // The size is a hint: a file that grows while it is read stops at the limit all the same.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size) + 1);
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(errorText, systemReason(errno));
        }
        if (got == 0)
            break;
        if (bytes.size() + got > limit)
            return fail(errorText, tooLargeText(limit));
        bytes.append(chunk, qsizetype(got));
    }
    return bytes;
}

}
