// Helpers over files and folders.
#include "core/FileCommands.h"

#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "platform/FileErrorCodes.h"
#include "platform/FileIdentity.h"
#include "platform/Trash.h"
#include "platform/macos/AppleEventMaster.h"

#include <QDir>
#include <QLocale>

namespace FileCommands {

// Asks the disk each time: a QFileInfo made before its file was deleted may still remember it.
bool FileIsOK(const QFileInfo& item)
{
    // QFileInfo::exists follows symbolic links, so a link whose target is gone counts as missing.
    return !item.filePath().isEmpty() && QFileInfo::exists(item.absoluteFilePath());
}

namespace {

    // The names of the item's cleaned absolute path, outermost first; the file system's root has none.
    QStringList pathNames(const QFileInfo& item)
    {
        // Skipping empty parts drops the one before the leading slash: "/home/ann" gives "home"
        // and "ann", and "/" gives an empty list.
        return QDir::cleanPath(item.absoluteFilePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    }

}

QString GetLongAbsolutePath(const QFileInfo& item)
{
    if (item.filePath().isEmpty())
        throw NilObjectException(QStringLiteral("GetLongAbsolutePath needs an item"));
    // Made anew from the path so that isDir() below asks the disk and not what the caller's object
    // remembers.
    QFileInfo fresh(item.absoluteFilePath());
    const QStringList names = pathNames(fresh);
    if (names.isEmpty())
        return QString();
    QString path = names.last();
    if (fresh.isDir())
        path.append(QLatin1Char(':'));
    // Folders above the item count only while they exist, as the walk up through the parents finds them.
    QString folder = QStringLiteral("/") + names.mid(0, names.size() - 1).join(QLatin1Char('/'));
    // For "/home/ann/Docs/Report.txt" folder starts as "/home/ann/Docs" and moves up one level per
    // name put in front, so folder and names.at(i) stay in step. The first missing folder ends the
    // walk: if "Docs" is gone, the result is just "Report.txt".
    for (qsizetype i = names.size() - 2; i >= 0; --i) {
        if (!QFileInfo::exists(folder))
            break;
        path.prepend(names.at(i) + QLatin1Char(':'));
        folder = QFileInfo(folder).absolutePath();
    }
    return path;
}

QString posixLongAbsolutePath(const QFileInfo& item)
{
    if (item.filePath().isEmpty())
        throw NilObjectException(QStringLiteral("posixLongAbsolutePath needs an item"));
    QString path = QDir::cleanPath(item.absoluteFilePath());
    // The root already ends with a slash after cleaning, so the test keeps it from becoming "//".
    // A folder that does not exist gets no slash.
    if (QFileInfo(path).isDir() && !path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    return path;
}

QString ExtractExtension(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString last = text.mid(dot + 1);
    // Nine characters still pass and ten do not. A text ending in "." gives "", and ".profile"
    // gives "profile", since a leading dot counts like any other.
    return last.size() < 10 ? last : QString();
}

QString ExtractExtension(const QFileInfo& item)
{
    if (!FileIsOK(item))
        return QString();
    // Only the name is passed on, so a dot in a folder's name cannot be taken for the start of an
    // extension.
    return ExtractExtension(item.fileName());
}

QString Extension(const QFileInfo& item)
{
    return ExtractExtension(item);
}

QString FormatFileSize(double bytes)
{
    constexpr double kK = 1024.0;
    constexpr double kMB = 1024.0 * 1024.0;
    constexpr double kGB = 1024.0 * 1024.0 * 1024.0;
    // The limits are exclusive, so 1024 bytes is already "1 K". Because Trunc cuts, 1048575 bytes
    // shows as "1023 K" and never as "1024 K". Negative sizes end up in this first branch.
    if (bytes < kK)
        return QString::number(bytes, 'f', QLocale::FloatingPointShortest) + QStringLiteral(" b");
    if (bytes < kMB)
        return Trunc(bytes / kK, 0) + QStringLiteral(" K");
    if (bytes < kGB)
        return Trunc(bytes / kMB, 2) + QStringLiteral(" MB");
    return Trunc(bytes / kGB, 2) + QStringLiteral(" GB");
}

QString Trunc(double value, int32_t decimals)
{
    // The shortest text that reads back as the value, in fixed notation (no exponent).
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // Whole numbers have no dot and come back as they are, as do infinity and NaN.
    if (dot < 0)
        return text;
    if (decimals <= 0)
        return text.left(dot);
    // Cutting text drops digits towards zero: 2.999 with two decimals keeps four characters,
    // "2.99", and -2.999 becomes "-2.99". If fewer digits exist, left() returns the whole text, so
    // 1.5 stays "1.5".
    return text.left(dot + 1 + decimals);
}

bool CompareFiles(const QFileInfo& a, const QFileInfo& b)
{
    // Without this test two missing items would reach the identity comparison; here they are never
    // the same file, not even an item compared with itself.
    if (!FileIsOK(a) || !FileIsOK(b))
        return false;
    return FileIdentity::SameFile(a, b);
}

void RevealInFinder(const QFileInfo& item)
{
    AppleEventMaster::AE_DoRevealFile(item);
}

QString GetFileSystemError(int32_t code)
{
    switch (code) {
    case FileErrorCodes::kDestDoesNotExist:
        return kFileError_DestDoesNotExist();
    case FileErrorCodes::kFileNotFound:
        return kFileError_FileNotFound();
    case FileErrorCodes::kAccessDenied:
        return kFileError_AccessDenied();
    case FileErrorCodes::kNotEnoughMemory:
        return kFileError_NotEnoughMemory();
    case FileErrorCodes::kFileInUse:
        return kFileError_FileInUse();
    case FileErrorCodes::kInvalidName:
        return kFileError_InvalidName();
    default:
        // The empty text is the sign for an unknown code; DisplayError relies on it to show no
        // box.
        return QString();
    }
}

void DisplayError(int32_t code, const QString& prefix)
{
    const QString text = GetFileSystemError(code);
    if (text.isEmpty())
        return;
    Seams::dialogs().errorBox(prefix.isEmpty() ? text : prefix + QStringLiteral("\n\n") + text);
}

bool MoveToTrash(const QFileInfo& item)
{
    if (!FileIsOK(item))
        return false;
    return Trash::moveToTrash(item.absoluteFilePath());
}

}
