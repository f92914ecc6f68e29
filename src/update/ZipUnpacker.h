// Unpacks a downloaded zip archive with the unzip program, run without a shell and without input. The
// entries are listed first: an archive with an absolute entry, an entry with a ".." component or a link is
// refused whole, and so is one that would unpack to more than the settings' maxUnpackedBytes. The archive
// is unpacked into a scratch folder beside the destination, its files get the permissions of files the
// user makes (umask applied, no set-id or world-write bits), and its contents are then moved into the
// destination (replacing files of the same names), so a failed or cancelled unpacking leaves nothing
// behind.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>

class QTemporaryDir;

class ZipUnpacker : public QObject {
    Q_OBJECT
public:
    explicit ZipUnpacker(QObject* parent = nullptr);
    ~ZipUnpacker() override;

    // Starts unpacking; finished() follows from the event loop.
    void start(const QString& archive, const QString& destination);
    // Stops a running unpacking: the child is killed and waited for, nothing is kept, nothing is raised.
    void cancel();
    bool isRunning() const { return mStep != Step::Idle; }
    // The process id of the running child, 0 when none runs.
    qint64 childPid() const;

    // False for an entry name that would land outside the destination.
    static bool isSafeEntryName(const QString& name);

Q_SIGNALS:
    // ok, else a sentence for the user on what was wrong.
    void finished(bool ok, const QString& problem);

private:
    enum class Step { Idle, Listing, Inspecting, Extracting };
    void run(Step step, const QStringList& arguments);
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void stepDone(Step step, const QByteArray& output);
    void fail(const QString& problem);
    void stopProcess();

    Step mStep = Step::Idle;
    QString mArchive;
    QString mDestination;
    std::unique_ptr<QTemporaryDir> mScratch;
    QProcess* mProcess = nullptr;
};
