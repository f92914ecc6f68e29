// The private folder of this run where previews are written: made on first use inside the system's
// temporary folder, readable by this user only, and removed with everything in it when the program ends.
// A shared temporary folder would let another user read or replace the preview's files.
#pragma once

#include <QFileInfo>
#include <QString>

namespace PreviewFolder {

// The folder's path, made on first use; "" when it cannot be made.
QString path();

// "zuno_index.html" in the folder; no item when there is no folder.
QFileInfo pageFile();

}
