// The reveal of a file through the file-manager service.
#include "platform/macos/AppleEventMaster.h"

#include "framework/Services.h"
#include "platform/FileManager.h"

namespace AppleEventMaster {

bool AE_DoRevealFile(const QFileInfo& file)
{
    if (file.filePath().isEmpty() || !QFileInfo::exists(file.absoluteFilePath()))
        return false;
    Service<FileManagerService>::get().showItem(file.absoluteFilePath());
    return true;
}

}
