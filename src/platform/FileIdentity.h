// Whether two folder items are one file. Linux file systems tell names apart by case and a file may have
// several names (links), so the test is the device and inode of the file, never its name.
#pragma once

#include <QFileInfo>

namespace FileIdentity {

// True when both items exist and are the same file on the same device.
bool SameFile(const QFileInfo& a, const QFileInfo& b);

}
