// Writing a whole file or nothing: the old file stays as it was until every byte of the new one is on disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Replaces the file at path with the bytes; false (and the old file untouched) when any step fails. When
// errorText is given it receives the file system's explanation of a failure ("" when none is known).
bool write(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

}

// Failures on demand, for tests of what callers do when a save goes wrong (a full disk, a file system that
// refuses the rename). Installed as a Service; none is installed in the program.
class AtomicFileFaults {
public:
    virtual ~AtomicFileFaults() = default;
    virtual bool failWrite(const QString& path) = 0;
    virtual bool failCommit(const QString& path) = 0;
};
