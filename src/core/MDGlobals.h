// Localized messages of the document framework that the map readers show too.
#pragma once

#include <QString>

namespace MDGlobals {

// "There was an error opening the document ^0"; the caller replaces "^0".
QString kErrorOnOpen();

}
