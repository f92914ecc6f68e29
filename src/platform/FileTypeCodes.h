// The four-letter file type and creator codes some files carry (a project file is type "ZPDC", creator
// "ZPLW"). This platform keeps them as user extended attributes, written after the file is committed;
// where the file system takes no user attributes a file simply has no codes and only its extension counts.
#pragma once

#include <QString>

namespace FileTypeCodes {

inline constexpr char kTypeAttribute[] = "user.plotweave.type";
inline constexpr char kCreatorAttribute[] = "user.plotweave.creator";

// Sets both codes on the file; an empty code removes that attribute. False when the file is missing or
// its file system refuses user attributes.
bool write(const QString& path, const QString& type, const QString& creator);

// The code the file carries, "" when it carries none or it cannot be read.
QString type(const QString& path);
QString creator(const QString& path);

}
