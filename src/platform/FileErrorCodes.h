// The file-system error codes the program reports (100-105, each with a message text) made from the
// system's errno values and Qt's file errors. Other failures get a code outside that range that has no text.
#pragma once

#include <QFileDevice>
#include <QString>

namespace FileErrorCodes {

constexpr int kNoError = 0;
constexpr int kDestDoesNotExist = 100; // a folder on the way to the item is missing
constexpr int kFileNotFound = 101;
constexpr int kAccessDenied = 102; // no permission, or a read-only file or volume
constexpr int kNotEnoughMemory = 103;
constexpr int kFileInUse = 104;
constexpr int kInvalidName = 105;
// Failures without a message of their own; negative so no system value can fall into 100-105.
constexpr int kOtherError = -1;

// The code for an errno value from an operation on the path (the path tells a missing file from a
// missing folder above it). Unknown values give -errno.
int fromErrno(int errnoValue, const QString& path);

// The code for a failed QFile or QDir operation on the path. Qt's errors are coarse: an open or
// rename that failed is told apart by looking at the path.
int fromFileError(QFileDevice::FileError error, const QString& path);

}
