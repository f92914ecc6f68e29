// The declared file types. The extension lists keep their three notations as declared; the registry reads
// each as extensions separated by commas or semicolons, with or without periods.
#include "app/FileTypes.h"

#include "core/LocalizedStrings.h"
#include "framework/Services.h"

namespace {

// Feeds the fixed type declarations into the FileTypeRegistry service and finds them again by
// name, so nothing is stored here. Until _InitFileTypes has run the lookups give null, and
// IsProject and IsPage answer false. Running it again replaces the entries instead of doubling
// them.
void declare(const char* name, const char* extensions, const char* macType, const char* macCreator,
    const QString& description = QString())
{
    FileType type;
    type.Name = QString::fromLatin1(name);
    type.Description = description;
    type.Extensions = QString::fromLatin1(extensions);
    type.MacType = QString::fromLatin1(macType);
    type.MacCreator = QString::fromLatin1(macCreator);
    Service<FileTypeRegistry>::get().Register(type);
}

const FileType* registered(const char* name)
{
    return Service<FileTypeRegistry>::get().find(QString::fromLatin1(name));
}

}

void _InitFileTypes()
{
    FileTypes::_Initialize();
    External::_Initialize();
    Documents::_Initialize();
}

void FileTypes::_Initialize()
{
    // With no extensions declared, only the type code "TEXT" makes a file match.
    declare("text", "", "TEXT", "R*ch");
    declare("image", ".png,jpg,jpeg,gif", "", "");
}

void External::_Initialize()
{
    declare("images", ".jpg;.jpeg;.gif;.png", "", "");
}

const FileType* External::Images()
{
    return registered("images");
}

void Documents::_Initialize()
{
    // The caption is looked up once and stored with the type, so it stays as it was at
    // registration.
    declare("htmlmap", "html,htm", "TEXT", "????",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Documents.htmlmap"), QStringLiteral("Web page")));
    declare("Map", "zplw", "ZPDC", "ZPLW",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "Documents.Map"), QStringLiteral("Plotweave map")));
}

const FileType* Documents::Htmlmap()
{
    return registered("htmlmap");
}

const FileType* Documents::Map()
{
    return registered("Map");
}

QString Documents::All()
{
    return QStringLiteral("htmlmap;Map;");
}

bool Documents::IsProject(const QString& path)
{
    const FileType* map = Map();
    return map && map->matches(path);
}

bool Documents::IsPage(const QString& path)
{
    const FileType* page = Htmlmap();
    // Tests the extension alone, because the code "TEXT" is also declared for "text" and would let
    // plain text files pass as pages. A file named "a.html" with the code "ZPDC" counts as a
    // project.
    return page && !IsProject(path) && page->hasExtension(path);
}
