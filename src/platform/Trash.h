// Moving an item to the desktop's trash (the freedesktop trash, through QFile::moveToTrash).
#pragma once

#include <QString>

namespace Trash {

// The trash in the user's data folder; the folder may not exist yet.
QString homeTrashFolder();

// Moves the item into the trash under a name that is free there (the trash records where it came from).
// False, with the item left where it was, when there is no usable trash or the move fails.
bool moveToTrash(const QString& path);

}
