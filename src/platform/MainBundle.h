// The application's resource folder: what the program's main bundle (platform/macos/CFBundle) rests on.
// The folder is found from the program's own location, never from the working directory: the "resources"
// folder beside the program in the build tree, else "../share/plotweave/resources" when installed.
#pragma once

#include <QString>

namespace MainBundle {

// The resources folder, also when it does not exist.
QString resourcesFolder();

// Uses the folder instead of the one found beside the program (tests); "" goes back to finding it.
void setResourcesFolder(const QString& folder);

}
