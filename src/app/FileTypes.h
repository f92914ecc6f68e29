// The five file types the application declares, registered at start-up before any window or dialog
// exists: "text" and "image" (FileTypes), "images" (External: the pictures offered in open dialogs),
// "htmlmap" and "Map" (Documents: the HTML page and the project file the program opens and saves).
#pragma once

#include "app/FileTypeRegistry.h"

#include <QString>

// Registers the three modules' types in the order FileTypes, External, Documents.
void _InitFileTypes();

namespace FileTypes {
void _Initialize();
}

namespace External {
void _Initialize();
// The registered type, or nothing before _InitFileTypes.
const FileType* Images();
}

namespace Documents {
void _Initialize();
const FileType* Htmlmap();
const FileType* Map();
// "htmlmap;Map;": the open dialog's filter, HTML pages and project files only.
QString All();

// How an opened document is read: a project by its type code "ZPDC" or its extension, else a page by
// its extension; case is ignored. Anything else is neither.
bool IsProject(const QString& path);
bool IsPage(const QString& path);
}
