// The map document's file kinds: a project file (extension "zplw", type "ZPDC", creator "ZPLW") and an
// HTML page holding a map (extension "html"). The codes themselves live in platform/FileTypeCodes.
#pragma once

#include <QString>

namespace MapFileType {

inline const QString kProjectExtension = QStringLiteral("zplw");
inline const QString kPageExtension = QStringLiteral("html");
inline const QString kProjectType = QStringLiteral("ZPDC");
inline const QString kProjectCreator = QStringLiteral("ZPLW");

}
