// Listing, checking and unpacking a zip archive through the unzip program.
#include "update/ZipUnpacker.h"

#include "core/FileCommands.h"
#include "framework/Services.h"
#include "update/CheckVersionStrings.h"
#include "update/UpdateSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Moves everything in `from` into `to`, replacing what is there under the same names. Links found on the
// way in `to` are replaced, never followed.
bool moveContents(const QString& from, const QString& to)
{
    const QFileInfo target(to);
    if (target.isSymLink() || (target.exists() && !target.isDir())) {
        if (!QFile::remove(to))
            return false;
    }
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries
        = QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString destination = QDir(to).filePath(entry.fileName());
        if (entry.isDir() && !entry.isSymLink()) {
            if (!moveContents(entry.absoluteFilePath(), destination))
                return false;
            continue;
        }
        const QFileInfo existing(destination);
        if (existing.isSymLink() || existing.isFile()) {
            if (!QFile::remove(destination))
                return false;
        } else if (existing.isDir() && !QDir(destination).removeRecursively()) {
            return false;
        }
        if (!QFile::rename(entry.absoluteFilePath(), destination))
            return false;
    }
    return true;
}

// Gives what unzip wrote the permissions of a file the user made: the user's umask applies, and no set-id
// or world-write bit survives from the archive. Folders keep their owner's access so that their contents
// can be moved. Adds the bytes of the regular files to total; false when a mode cannot be set.
bool tamePermissions(const QString& folder, mode_t umask, qint64& total)
{
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QByteArray path = QFile::encodeName(entry.absoluteFilePath());
        struct stat info { };
        if (::lstat(path.constData(), &info) != 0)
            return false;
        if (S_ISLNK(info.st_mode))
            continue;
        mode_t mode = info.st_mode & 07777 & ~umask & ~mode_t(S_ISUID | S_ISGID | S_IWOTH);
        if (S_ISDIR(info.st_mode))
            mode |= S_IRWXU;
        if (mode != (info.st_mode & 07777) && ::chmod(path.constData(), mode) != 0)
            return false;
        if (S_ISDIR(info.st_mode)) {
            if (!tamePermissions(entry.absoluteFilePath(), umask, total))
                return false;
        } else if (S_ISREG(info.st_mode)) {
            total += info.st_size;
        }
    }
    return true;
}

mode_t currentUmask()
{
    // Reading the mask means setting it; the program makes no files on other threads meanwhile.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// The total of the "N files, M bytes uncompressed, ..." line that ends a zipinfo listing; -1 without one.
qint64 unpackedTotal(const QStringList& lines)
{
    static const QRegularExpression totals(QStringLiteral("^\\s*\\d+ files?, (\\d+) bytes? uncompressed"));
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch match = totals.match(lines.at(i));
        if (match.hasMatch()) {
            bool ok = false;
            const qint64 total = match.captured(1).toLongLong(&ok);
            return ok ? total : -1;
        }
    }
    return -1;
}

QString tooLarge()
{
    return CheckVersionStrings::replaceFirst(CheckVersionStrings::kUnpackedTooLarge(), QStringLiteral("^0"),
        FileCommands::FormatFileSize(double(Service<UpdateSettings>::get().maxUnpackedBytes)));
}

bool holdsLinks(const QString& folder)
{
    QDirIterator it(
        folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            return true;
    }
    return false;
}

}

ZipUnpacker::ZipUnpacker(QObject* parent)
    : QObject(parent)
{
}

ZipUnpacker::~ZipUnpacker()
{
    cancel();
}

bool ZipUnpacker::isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // unzip reads a backslash as a separator in archives made on other systems.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList components = name.split(separators);
    return !components.contains(QStringLiteral(".."));
}

qint64 ZipUnpacker::childPid() const
{
    return mProcess ? mProcess->processId() : 0;
}

void ZipUnpacker::start(const QString& archive, const QString& destination)
{
    cancel();
    mArchive = QFileInfo(archive).absoluteFilePath();
    mDestination = QFileInfo(destination).absoluteFilePath();
    run(Step::Listing, { QStringLiteral("-Z1"), mArchive });
}

void ZipUnpacker::run(Step step, const QStringList& arguments)
{
    stopProcess();
    mStep = step;
    mProcess = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // unzip takes default options from these, which could allow paths outside the destination.
    for (const char* name : { "UNZIP", "UNZIPOPT", "ZIPINFO", "ZIPINFOOPT" })
        environment.remove(QLatin1String(name));
    mProcess->setProcessEnvironment(environment);
    mProcess->setStandardInputFile(QProcess::nullDevice());
    mProcess->setProcessChannelMode(QProcess::SeparateChannels);
    connect(mProcess, &QProcess::finished, this, &ZipUnpacker::onProcessFinished);
    connect(mProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(CheckVersionStrings::kUnzipMissing());
    });
    if (step == Step::Extracting) {
        // No file may grow beyond the whole archive's limit, whatever sizes the archive declares: the kernel
        // stops unzip there.
        const rlim_t limit = rlim_t(std::max<qint64>(Service<UpdateSettings>::get().maxUnpackedBytes, 0));
        mProcess->setChildProcessModifier([limit] {
            const struct rlimit size {
                limit, limit
            };
            ::setrlimit(RLIMIT_FSIZE, &size);
        });
    }
    mProcess->start(Service<UpdateSettings>::get().unzipProgram, arguments);
}

void ZipUnpacker::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    const QByteArray output = mProcess->readAllStandardOutput();
    const Step step = mStep;
    stopProcess();
    if (status != QProcess::NormalExit || exitCode != 0) {
        fail(step == Step::Extracting ? QString() : CheckVersionStrings::kNotAnArchive());
        return;
    }
    stepDone(step, output);
}

void ZipUnpacker::stepDone(Step step, const QByteArray& output)
{
    const QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    switch (step) {
    case Step::Listing:
        if (lines.isEmpty()) {
            fail(CheckVersionStrings::kNotAnArchive());
            return;
        }
        for (const QString& line : lines) {
            if (!isSafeEntryName(line)) {
                fail(CheckVersionStrings::kUnsafeArchive());
                return;
            }
        }
        run(Step::Inspecting, { QStringLiteral("-Z"), QStringLiteral("-s"), mArchive });
        return;
    case Step::Inspecting: {
        // The long listing begins each entry with its Unix mode; "l" is a symbolic link.
        static const QRegularExpression link(QStringLiteral("^l[r-][w-]"));
        for (const QString& line : lines) {
            if (link.match(line).hasMatch()) {
                fail(CheckVersionStrings::kUnsafeArchive());
                return;
            }
        }
        const qint64 total = unpackedTotal(lines);
        if (total < 0) {
            fail(CheckVersionStrings::kNotAnArchive());
            return;
        }
        if (total > Service<UpdateSettings>::get().maxUnpackedBytes) {
            fail(tooLarge());
            return;
        }
        const QFileInfo destination(mDestination);
        mScratch = std::make_unique<QTemporaryDir>(
            destination.absolutePath() + QStringLiteral("/.") + destination.fileName() + QStringLiteral("-XXXXXX"));
        if (!mScratch->isValid()) {
            fail(QString());
            return;
        }
        run(Step::Extracting,
            { QStringLiteral("-o"), QStringLiteral("-q"), mArchive, QStringLiteral("-d"), mScratch->path() });
        return;
    }
    case Step::Extracting: {
        qint64 total = 0;
        const bool tamed = tamePermissions(mScratch->path(), currentUmask(), total);
        // The sizes an archive declares may lie; what was written counts.
        if (tamed && total > Service<UpdateSettings>::get().maxUnpackedBytes) {
            fail(tooLarge());
            return;
        }
        const bool ok = tamed && !holdsLinks(mScratch->path()) && moveContents(mScratch->path(), mDestination);
        mScratch.reset();
        mStep = Step::Idle;
        if (!ok) {
            fail(QString());
            return;
        }
        Q_EMIT finished(true, QString());
        return;
    }
    case Step::Idle:
        return;
    }
}

void ZipUnpacker::fail(const QString& problem)
{
    stopProcess();
    mScratch.reset();
    mStep = Step::Idle;
    Q_EMIT finished(false, problem);
}

void ZipUnpacker::stopProcess()
{
    if (!mProcess)
        return;
    QProcess* process = std::exchange(mProcess, nullptr);
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    process->deleteLater();
}

void ZipUnpacker::cancel()
{
    stopProcess();
    mScratch.reset();
    mStep = Step::Idle;
}
