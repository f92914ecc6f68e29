// The map document's file kinds: a project file (extension "zplw", type "ZPDC", creator "ZPLW") and an
// HTML page holding a map (extension "html"), with the type and creator codes kept as extended attributes
// where the file system has them.
#pragma once

#include <QFileInfo>
#include <QString>

namespace MapFileType {

inline const QString kProjectExtension = QStringLiteral("zplw");
inline const QString kPageExtension = QStringLiteral("html");
inline const QString kProjectType = QStringLiteral("ZPDC");
inline const QString kProjectCreator = QStringLiteral("ZPLW");

// The file's type code; "" when it has none or the file system keeps none.
QString typeCode(const QFileInfo& file);
// Records the codes on the file; silently nothing where the file system cannot keep them.
void setTypeAndCreator(const QFileInfo& file, const QString& type, const QString& creator);

}
