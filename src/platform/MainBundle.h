// The application's resource folder and the files directly in it: what the program's bundle lookup rests
// on. The folder is found from the program's own location, never from the working directory: the
// "resources" folder beside the program in the build tree, else "../share/plotweave/resources" when
// installed.
#pragma once

#include <QString>

namespace MainBundle {

// The resources folder, also when it does not exist.
QString resourcesFolder();

// The path of the resource named base.extension (base alone when the extension is empty) directly in
// the resources folder, or "" when the folder holds no such item. Names that reach outside the folder
// (holding "/", or "." and "..") are never found.
QString namedResource(const QString& base, const QString& extension);

// Uses the folder instead of the one found beside the program (tests); "" goes back to finding it.
void setResourcesFolder(const QString& folder);

}
