// Writing a whole file or nothing: the old file stays as it was until every byte of the new one is on disk.
#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile {

// Replaces the file at path with the bytes; false (and the old file untouched) when any step fails.
bool write(const QString& path, const QByteArray& bytes);

}
