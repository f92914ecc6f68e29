// Showing a file selected in its folder in the desktop's file manager. Every reveal of the program (the
// export's page, the file commands) comes here; the request goes to the installed FileManagerService.
#pragma once

#include <QFileInfo>

namespace AppleEventMaster {

// Asks the file manager to show the file; false, with nothing sent, for no item or a missing one. The
// freedesktop call brings the file manager forward by itself, so there is no separate activation.
bool AE_DoRevealFile(const QFileInfo& file);

}
