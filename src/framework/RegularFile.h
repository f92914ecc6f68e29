// Reading a whole file that the user or another program named: only a regular file (links followed) and no
// more than a limit, so a pipe, a device or an endless file can neither block the program nor fill its memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace RegularFile {

// Project files and pages; far above the largest maps (100,000 shapes are some 30 MB).
constexpr qint64 kDocumentLimit = qint64(256) * 1024 * 1024;
// Picture files; the decoder refuses images that would need more memory than this anyway.
constexpr qint64 kPictureLimit = qint64(256) * 1024 * 1024;

// The file's bytes, or nullopt with errorText (when given) set to a sentence for the user: the system's
// reason, "not a regular file" or the limit. The file is opened without blocking and checked again once
// open, so a pipe put in its place in between is refused too.
std::optional<QByteArray> read(const QString& path, qint64 limit, QString* errorText = nullptr);

// The message for a file over the limit; it names the limit.
QString tooLargeText(qint64 limit);

}
