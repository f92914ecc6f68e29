// The map document's file kinds: a project file (extension "zplw", type "ZPDC", creator "ZPLW") and an
// HTML page holding a map (extension "html" or "htm"). The codes themselves live in platform/FileTypeCodes.
#pragma once

#include <QString>

namespace MapFileType {

inline const QString kProjectExtension = QStringLiteral("zplw");
inline const QString kPageExtension = QStringLiteral("html");
inline const QString kProjectType = QStringLiteral("ZPDC");
inline const QString kProjectCreator = QStringLiteral("ZPLW");
inline const QString kProjectFilter = QStringLiteral("Plotweave map (*.zplw)");
inline const QString kPageFilter = QStringLiteral("Web page (*.html *.htm)");

// "html" or "htm", in any case.
inline bool isPageExtension(const QString& extension)
{
    return extension.compare(kPageExtension, Qt::CaseInsensitive) == 0
        || extension.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0;
}

}
