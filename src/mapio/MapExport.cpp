// The images folder, picture files and page files of both map kinds.
#include "mapio/MapExport.h"

#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/Settings.h"
#include "framework/AtomicFile.h"
#include "framework/Picture.h"
#include "framework/Seams.h"
#include "mapio/PageTemplate.h"
#include "platform/FileErrorCodes.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace MapExport {

QString pictureExtension(int32_t type)
{
    return type == kPicturePNG ? QStringLiteral("png") : QStringLiteral("jpg");
}

bool savePicture(const Picture& picture, const QString& path, int32_t type, int32_t quality)
{
    if (type == kPicturePNG)
        return picture.SavePNG(path);
    return picture.SaveAsJPEG(path, quality);
}

QString imagesFolderName()
{
    return Settings::Rapidweaver_Compatible.value() ? QStringLiteral("assets") : QStringLiteral("images");
}

QFileInfo CreateImagesFolder(const QFileInfo& pageFolder)
{
    if (pageFolder.filePath().isEmpty())
        return QFileInfo();
    const QFileInfo folder(QDir(pageFolder.absoluteFilePath()).filePath(imagesFolderName()));
    if (!FileCommands::FileIsOK(folder)) {
        const QString path = folder.absoluteFilePath();
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
            const int code = FileErrorCodes::fromErrno(errno, path);
            // A failure without a text of its own (a full disk) still gets a message below.
            if (!FileCommands::GetFileSystemError(code).isEmpty()) {
                FileCommands::DisplayError(code, Localization::kCantCreateImagesFolder());
                return QFileInfo();
            }
        }
    }
    if (!FileCommands::FileIsOK(folder)) {
        Seams::dialogs().errorBox(Localization::kImagesFolderNotFound());
        return QFileInfo();
    }
    return QFileInfo(folder.absoluteFilePath());
}

bool writePage(const QFileInfo& page, const QByteArray& bytes, QString* errorText)
{
    return AtomicFile::write(page.absoluteFilePath(), bytes, errorText);
}

void showCantWrite()
{
    Seams::dialogs().errorBox(Localization::kCantExport() + PageTemplate::kEndOfLine + PageTemplate::kEndOfLine
        + Localization::kCantWriteToFile());
}

namespace {

    QString effectsPictureName(int number, const QString& extension)
    {
        return QStringLiteral("zuno_css_imagemap") + QString::number(number) + QLatin1Char('.') + extension;
    }

    // A number from 0 to 99999 that this preview has not used and no file in the folder carries, so the
    // preview window never shows a picture of an earlier preview from its cache. Random draws first; a
    // crowded folder is searched in order.
    int freePreviewNumber(const QDir& folder, const QString& extension, QSet<int>& used)
    {
        constexpr int kNumbers = 100000;
        const auto isFree = [&](int n) {
            return !used.contains(n) && !QFileInfo::exists(folder.filePath(effectsPictureName(n, extension)));
        };
        int number = -1;
        for (int attempt = 0; attempt < 32 && number < 0; ++attempt) {
            const int n = static_cast<int>(Seams::random().bounded(kNumbers));
            if (isFree(n))
                number = n;
        }
        for (int n = 0; n < kNumbers && number < 0; ++n) {
            if (isFree(n))
                number = n;
        }
        if (number < 0) // every number taken: write over a file of an earlier preview
            number = static_cast<int>(Seams::random().bounded(kNumbers));
        used.insert(number);
        return number;
    }

}

namespace {

    const QString kScratchPrefix = QStringLiteral(".zuno-export-");

    // A scratch folder's lock, held by its export until the end: a scratch folder whose lock can be taken
    // belongs to no running export (of this program or another copy of it) and was left by one that was
    // killed. -1 when the folder cannot be locked.
    int lockFolder(const QString& path, bool wait)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    bool sameFile(const QString& a, const QString& b)
    {
        struct stat first { };
        struct stat second { };
        return ::lstat(QFile::encodeName(a).constData(), &first) == 0
            && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
            && first.st_ino == second.st_ino;
    }

    // Removes the scratch folders that killed exports left in the folder. Their "replaced" folder holds the
    // second names of older pictures: one that still names the picture in place is only a name and goes;
    // one whose picture was replaced before the kill goes to the trash, where the export would have sent it.
    void removeStaleScratch(const QString& folder)
    {
        const QDir dir(folder);
        const QStringList names
            = dir.entryList({ kScratchPrefix + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
        for (const QString& name : names) {
            const QString scratch = dir.filePath(name);
            const int lock = lockFolder(scratch, false);
            if (lock < 0)
                continue;
            const QDir replaced(QDir(scratch).filePath(QStringLiteral("replaced")));
            for (const QFileInfo& kept : replaced.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
                if (!sameFile(kept.absoluteFilePath(), dir.filePath(kept.fileName())))
                    FileCommands::MoveToTrash(kept);
            }
            QDir(scratch).removeRecursively();
            ::close(lock);
        }
    }

    // The files of one export, written under temporary names in a scratch folder beside their places (so
    // each is renamed within its file system) and put in place only when every one of them is written, the
    // page last. Until then the published page and its pictures stay as they were. An older file that a
    // picture replaces is kept under a second name until the new one is in place, and only then retired
    // to the trash. Whatever is left in the scratch folders goes with them; what a killed export leaves is
    // removed by the next export into the folder.
    class Publication {
    public:
        Publication() = default;
        Publication(const Publication&) = delete;
        Publication& operator=(const Publication&) = delete;
        ~Publication()
        {
            mScratch.clear();
            for (const int lock : mLocks)
                ::close(lock);
        }

        // The name to write the file meant for finalPath under; "" when no scratch folder can be made.
        QString stage(const QString& finalPath, bool retireOld)
        {
            const QFileInfo target(finalPath);
            std::unique_ptr<QTemporaryDir>& scratch = mScratch[target.absolutePath()];
            if (!scratch) {
                removeStaleScratch(target.absolutePath());
                scratch = std::make_unique<QTemporaryDir>(
                    QDir(target.absolutePath()).filePath(kScratchPrefix + QStringLiteral("XXXXXX")));
                const int lock = scratch->isValid() ? lockFolder(scratch->path(), true) : -1;
                if (lock < 0) {
                    scratch.reset();
                    mScratch.erase(target.absolutePath());
                    return QString();
                }
                mLocks.push_back(lock);
            }
            const QString staged = QDir(scratch->path()).filePath(target.fileName());
            mFiles.append({ staged, target.absoluteFilePath(), retireOld, QString(), false });
            return staged;
        }

        // Puts every staged file in place, the page last. False, with everything as it was before, when one
        // cannot be. Pictures that replace nothing go before those that replace one, so a kill leaves the old
        // page beside new pictures under its pictures' names only while the fewest renames run.
        bool putInPlace()
        {
            if (mFiles.isEmpty())
                return true;
            const File page = mFiles.takeLast();
            QList<File> fresh;
            QList<File> replacing;
            for (File& file : mFiles) {
                const QFileInfo existing(file.finalPath);
                if (!existing.exists() && !existing.isSymLink()) {
                    fresh.append(file);
                    continue;
                }
                if (file.retireOld && existing.isFile() && !existing.isSymLink())
                    file.kept = keepOld(file);
                replacing.append(file);
            }
            mFiles = fresh + replacing;
            mFiles.append(page);
            for (qsizetype k = 0; k < mFiles.size(); ++k) {
                if (!rename(mFiles.at(k).staged, mFiles.at(k).finalPath)) {
                    undo(k);
                    return false;
                }
            }
            return true;
        }

        // Moves the replaced files to the trash; false when one could not go there (it is then gone).
        bool retireOld()
        {
            bool allRetired = true;
            for (const File& file : mFiles) {
                if (file.hadOld && (file.kept.isEmpty() || !FileCommands::MoveToTrash(QFileInfo(file.kept))))
                    allRetired = false;
            }
            return allRetired;
        }

    private:
        struct File {
            QString staged;
            QString finalPath;
            bool retireOld = false;
            QString kept; // the older file under its second name
            bool hadOld = false;
        };

        static bool rename(const QString& from, const QString& to)
        {
            return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        }

        // A second name for the older file, in the scratch folder under its own name (which the trash
        // shows): a hard link, else a copy.
        QString keepOld(File& file)
        {
            file.hadOld = true;
            const QFileInfo staged(file.staged);
            const QString folder = staged.dir().filePath(QStringLiteral("replaced"));
            if (!QDir().mkpath(folder))
                return QString();
            const QString kept = QDir(folder).filePath(staged.fileName());
            if (::link(QFile::encodeName(file.finalPath).constData(), QFile::encodeName(kept).constData()) == 0
                || QFile::copy(file.finalPath, kept))
                return kept;
            return QString();
        }

        // Takes back the first count files put in place.
        void undo(qsizetype count)
        {
            for (qsizetype k = count - 1; k >= 0; --k) {
                const File& file = mFiles.at(k);
                if (!file.kept.isEmpty())
                    rename(file.kept, file.finalPath);
                else if (!file.hadOld)
                    QFile::remove(file.finalPath);
            }
        }

        QList<File> mFiles;
        std::map<QString, std::unique_ptr<QTemporaryDir>> mScratch;
        std::vector<int> mLocks;
    };

}

bool writeSimpleMap(const QFileInfo& page, const QFileInfo& imagesFolder, const SimplePage& pageFor,
    const std::shared_ptr<Picture>& picture, int32_t type, int32_t quality, bool preview)
{
    // What an effects export killed half way left here goes now, whichever kind of map follows it.
    removeStaleScratch(imagesFolder.absoluteFilePath());
    removeStaleScratch(page.absolutePath());
    // A preview names its picture afresh, also when there is none to write, so that the page can reach no
    // picture of an earlier preview.
    QSet<int> used;
    const QString pictureName = preview
        ? effectsPictureName(freePreviewNumber(QDir(imagesFolder.absoluteFilePath()), pictureExtension(type), used),
            pictureExtension(type))
        : QStringLiteral("zuno_css_imagemap.") + pictureExtension(type);
    if (picture && !savePicture(*picture, QDir(imagesFolder.absoluteFilePath()).filePath(pictureName), type, quality)) {
        showCantWrite();
        return false;
    }
    if (!writePage(page, pageFor(imagesFolder.fileName() + QLatin1Char('/') + pictureName))) {
        showCantWrite();
        return false;
    }
    return true;
}

bool writeEffectsMap(const QFileInfo& page, const QFileInfo& imagesFolder, const EffectsPage& pageFor, int32_t type,
    int32_t quality, bool preview)
{
    const QString extension = pictureExtension(type);
    const QDir folder(imagesFolder.absoluteFilePath());
    const QString folderName = imagesFolder.fileName();
    QSet<int> used;
    // Each picture is named when its placeholder is written, in list order.
    QStringList names;
    const auto nameOf = [&](qsizetype k) -> const QString& {
        while (names.size() <= k) {
            const int number = preview ? freePreviewNumber(folder, extension, used) : static_cast<int>(names.size());
            names.append(effectsPictureName(number, extension));
        }
        return names.at(k);
    };
    QList<std::shared_ptr<Picture>> pictures;
    const QByteArray bytes = pageFor(pictures, [&](qsizetype k) { return folderName + QLatin1Char('/') + nameOf(k); });
    // A full disk or a kill half way must leave the published page with all of its pictures.
    Publication publication;
    for (qsizetype k = 0; k < pictures.size(); ++k) {
        if (const std::shared_ptr<Picture>& picture = pictures.at(k)) {
            const QString staged = publication.stage(folder.filePath(nameOf(k)), !preview);
            if (staged.isEmpty() || !savePicture(*picture, staged, type, quality)) {
                showCantWrite();
                return false;
            }
        }
    }
    const QString stagedPage = publication.stage(page.absoluteFilePath(), false);
    if (stagedPage.isEmpty() || !writePage(QFileInfo(stagedPage), bytes)) {
        showCantWrite();
        return false;
    }
    // The page's permissions are kept as a save in place would keep them.
    if (page.isFile())
        QFile::setPermissions(stagedPage, QFile::permissions(page.absoluteFilePath()));
    if (!publication.putInPlace()) {
        showCantWrite();
        return false;
    }
    if (!publication.retireOld())
        Seams::dialogs().beep();
    return true;
}

}
