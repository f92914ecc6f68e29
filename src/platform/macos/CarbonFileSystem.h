// The name of the resource fork, and the result code of the last time it was asked for.
#pragma once

#include <QString>

namespace CarbonFileSystem {

// The resource fork's name; empty, with the code in LastError, when it cannot be had.
QString GetResForkName();
int LastError();

}
