// The map document's file kinds: a project file (extension "zplw", type "ZPDC", creator "ZPLW") and an
// HTML page holding a map (extension "html" or "htm"). The codes themselves live in platform/FileTypeCodes.
#pragma once

#include "core/LocalizedStrings.h"

#include <QString>

namespace MapFileType {

inline const QString kProjectExtension = QStringLiteral("zplw");
inline const QString kPageExtension = QStringLiteral("html");
inline const QString kProjectType = QStringLiteral("ZPDC");
inline const QString kProjectCreator = QStringLiteral("ZPLW");
// The file dialogs' filters; a translation keeps the patterns in parentheses, which give the extensions.
inline QString kProjectFilter()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "MapFileType.kProjectFilter"), QStringLiteral("Plotweave map (*.zplw)"));
}
inline QString kPageFilter()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "MapFileType.kPageFilter"), QStringLiteral("Web page (*.html *.htm)"));
}

// "html" or "htm", in any case.
inline bool isPageExtension(const QString& extension)
{
    return extension.compare(kPageExtension, Qt::CaseInsensitive) == 0
        || extension.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0;
}

}
