// Writing a whole file or nothing.
#include "framework/AtomicFile.h"

#include "framework/Services.h"

#include <QSaveFile>

namespace AtomicFile {

bool write(const QString& path, const QByteArray& bytes, QString* errorText)
{
    AtomicFileFaults* faults = Service<AtomicFileFaults>::find();
    auto fail = [errorText](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    QSaveFile file(path);
    // Unbuffered, so a short write (disk full, a size limit) shows in write()'s count: Qt 6.4 commits a
    // buffered file whose final flush wrote only part of it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if ((faults && faults->failWrite(path)) || file.write(bytes) != bytes.size()) {
        const QString why = file.error() == QFileDevice::NoError ? QString() : file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (faults && faults->failCommit(path)) {
        file.cancelWriting();
        return fail(QString());
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

}
