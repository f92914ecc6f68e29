// The resource fork's name.
#include "platform/macos/CarbonFileSystem.h"

#include "platform/macos/FileManagerCore.h"

namespace CarbonFileSystem {

namespace {
    // Fetches the fork's name and keeps 3 for an empty name or 0 otherwise, until the next
    // GetResForkName replaces the code.
    int& lastCode()
    {
        static int code = 0;
        return code;
    }
}

QString GetResForkName()
{
    const QString name = FileManagerCore::resourceForkName();
    lastCode() = name.isEmpty() ? 3 : 0;
    return name;
}

int LastError()
{
    return lastCode();
}

}
