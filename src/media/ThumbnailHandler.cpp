// The thumbnail cache's two levels.
#include "media/ThumbnailHandler.h"

#include "core/FileCommands.h"
#include "core/RuntimeExceptionPlus1.h"
#include "framework/Services.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ThumbnailHandler {

namespace {

    ThumbnailStore& store()
    {
        return Service<ThumbnailStore>::get();
    }

    // The first n code points of the text: a surrogate pair is never split.
    QString leftCodePoints(const QString& text, int n)
    {
        qsizetype i = 0;
        for (int count = 0; count < n && i < text.size(); ++count)
            i += (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        return text.left(i);
    }

    // The name of the key's folder at a level below the root: its year, month and day.
    QString folderName(const QString& key, int level)
    {
        const int starts[] = { 0, 4, 6 };
        const int lengths[] = { 4, 2, 2 };
        return key.mid(starts[level], lengths[level]);
    }

    QString folderPath(const QString& key, int level)
    {
        QString path = store().root.filePath();
        for (int i = 0; i <= level && i < 3; ++i)
            path += QLatin1Char('/') + folderName(key, i);
        return path;
    }

    class Descriptor {
    public:
        explicit Descriptor(int fd = -1)
            : mFd(fd)
        {
        }
        ~Descriptor() { reset(-1); }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        void reset(int fd)
        {
            if (mFd >= 0)
                ::close(mFd);
            mFd = fd;
        }
        int get() const { return mFd; }

    private:
        int mFd;
    };

    bool writeAll(int fd, const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return false;
            done += wrote;
        }
        return true;
    }

    // Writes the thumbnail file of the key once, never through a link planted in the cache: each folder
    // from the root down is opened without following links, anything already lying under the key's name (a
    // file, a link, a pipe) is left alone, and the file is written under a fresh name of its own and given
    // the key's name without replacing anything.
    void writeOnce(const QString& key, const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        Descriptor folder(::open(
            QFile::encodeName(store().root.filePath()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        for (int level = 0; level < 3 && folder.get() >= 0; ++level) {
            const QByteArray name = QFile::encodeName(folderName(key, level));
            folder.reset(::openat(folder.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
        if (folder.get() < 0)
            return;
        const QByteArray name = QFile::encodeName(key);
        struct stat info { };
        if (::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
            return;
        const QByteArray staged
            = ".new-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '-' + name.left(8);
        Descriptor file(::openat(
            folder.get(), staged.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
        if (file.get() < 0)
            return;
        const bool written = writeAll(file.get(), bytes);
        file.reset(-1);
        if (!written
            || ::renameat2(folder.get(), staged.constData(), folder.get(), name.constData(), RENAME_NOREPLACE) != 0) {
            // A file system without the no-replace rename gets a hard link, which never replaces either.
            if (written && (errno == EINVAL || errno == ENOSYS))
                ::linkat(folder.get(), staged.constData(), folder.get(), name.constData(), 0);
            ::unlinkat(folder.get(), staged.constData(), 0);
        }
    }

}

QFileInfo RootFolder()
{
    return store().root;
}

void setRootFolder(const QFileInfo& folder)
{
    store().root = folder;
}

bool MakePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat info { };
    // A link or a folder of another user is left as it is.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::chmod(name.constData(), 0700);
    return true;
}

QString KeyFromFile(const QFileInfo& file)
{
    const QDateTime modified = QFileInfo(file.filePath()).lastModified();
    return leftCodePoints(modified.toString(QStringLiteral("yyyyMMdd")) + file.fileName(), kMaxKeyLength);
}

bool IsUsableKey(const QString& key)
{
    if (store().root.filePath().isEmpty() || key.size() < 8 || key.contains(QLatin1Char('/')) || key.contains(QChar(0)))
        return false;
    for (int i = 0; i < 8; ++i) {
        if (key.at(i) < QLatin1Char('0') || key.at(i) > QLatin1Char('9'))
            return false;
    }
    const QString root = QDir::cleanPath(store().root.absoluteFilePath());
    const QString path = QDir::cleanPath(folderPath(key, 2) + QLatin1Char('/') + key);
    return path.startsWith(root + QLatin1Char('/'));
}

void AddThumbnail(const std::shared_ptr<Picture>& picture, const QFileInfo& file)
{
    try {
        if (!FileCommands::FileIsOK(file))
            return;
        AddThumbnail(picture, KeyFromFile(file));
    } catch (RuntimeException& error) {
        RuntimeExceptionPlus1::Cascade(error, QStringLiteral("ThumbnailHandler.AddThumbnail(pic,file)"));
    }
}

void AddThumbnail(const std::shared_ptr<Picture>& picture, const QString& key)
{
    try {
        if (!picture || !IsUsableKey(key))
            return;
        if (!MakePrivateFolder(folderPath(key, 0)))
            return;
        // A month or day level that is no folder of ours (a link planted there) takes no file; the day
        // level is not even made through a month that is a link.
        if (MakePrivateFolder(folderPath(key, 1)) && MakePrivateFolder(folderPath(key, 2))) {
            const QString file = folderPath(key, 2) + QLatin1Char('/') + key;
            if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
                writeOnce(key, picture->ToFileBytes(QStringLiteral("PNG"), 512));
        }
        store().memory.insert(key.toCaseFolded(), picture);
    } catch (RuntimeException& error) {
        RuntimeExceptionPlus1::Cascade(error, QStringLiteral("ThumbnailHandler.AddThumbnail(pic,string)"));
    }
}

std::shared_ptr<Picture> GetThumbNail(const QString& key)
{
    const auto found = store().memory.constFind(key.toCaseFolded());
    if (found != store().memory.cend())
        return *found;
    if (!IsUsableKey(key))
        return nullptr;
    // The walk stops at the first missing level; nothing is created.
    for (int level = 0; level < 3; ++level) {
        if (!QFileInfo(folderPath(key, level)).isDir())
            return nullptr;
    }
    const QFileInfo item(folderPath(key, 2) + QLatin1Char('/') + key);
    if (!item.isFile())
        return nullptr;
    std::shared_ptr<Picture> picture = Picture::OpenAsPicture(item.filePath());
    if (picture)
        store().memory.insert(key.toCaseFolded(), picture);
    return picture;
}

bool HasThumbNail(const QString& key)
{
    return store().memory.contains(key.toCaseFolded());
}

QString DateAsString(const QDateTime& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMddhhmmss")) : QString();
}

QFileInfo UnixPathToFolderitem(const QString& path)
{
    if (path.isEmpty() || !path.startsWith(QLatin1Char('/')))
        return QFileInfo();
    return QFileInfo(path);
}

}
