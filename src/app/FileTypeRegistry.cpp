// The declared file types and how files are matched against them.
#include "app/FileTypeRegistry.h"

#include "platform/FileTypeCodes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Decides which declared types a file belongs to, by its four-letter type code or its name's
// extension, and turns the same declarations into dialog filters. Declared lists stay as text and
// are split again at each question. The registry's list questions resolve names through typesIn
// and find, then ask each FileType in the order the names were given. Names that are not
// registered drop out silently, so before registration nothing is accepted.
QStringList splitList(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList parts;
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        // A part of blanks only gets past SkipEmptyParts and is dropped here: "a; ,b" gives "a"
        // and "b".
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

QString extensionOf(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Covers both no period (-1) and a leading one (0): ".zplw" has no extension, while
    // "map.old.zplw" gives "zplw".
    return dot <= 0 ? QString() : name.mid(dot + 1);
}

// "Caption (*.a *.b *.A *.B)": Qt's file dialogs compare patterns with case on Linux, so the capitals
// list "X.ZPLW" as well.
QString filterOf(const QString& caption, const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    for (const QString& extension : extensions)
        patterns << QStringLiteral("*.") + extension.toUpper();
    // One arg call fills both places, so a "%2" inside the caption stays as it is.
    return QStringLiteral("%1 (%2)").arg(caption, patterns.join(u' '));
}

}

QStringList FileType::extensionList() const
{
    QStringList list;
    for (QString extension : splitList(Extensions)) {
        // Strips every leading period, so "..PNG" becomes "png" and a lone "." ends up empty and
        // is skipped.
        while (extension.startsWith(u'.'))
            extension.remove(0, 1);
        extension = extension.toLower();
        if (!extension.isEmpty() && !list.contains(extension))
            list.append(extension);
    }
    return list;
}

bool FileType::hasExtension(const QString& fileName) const
{
    const QString extension = extensionOf(fileName);
    return !extension.isEmpty() && extensionList().contains(extension, Qt::CaseInsensitive);
}

bool FileType::hasMacType(const QString& path) const
{
    // A type declared without a code never matches by code, whatever the file carries.
    return !MacType.isEmpty() && FileTypeCodes::type(path) == MacType;
}

bool FileType::matches(const QString& path) const
{
    return hasMacType(path) || hasExtension(path);
}

QString FileType::dialogFilter() const
{
    return filterOf(Description.isEmpty() ? Name : Description, extensionList());
}

std::unique_ptr<FileTypeRegistry> FileTypeRegistry::makeDefault()
{
    return std::make_unique<FileTypeRegistry>();
}

void FileTypeRegistry::Register(const FileType& type)
{
    for (FileType& registered : mTypes) {
        if (registered.Name.compare(type.Name, Qt::CaseInsensitive) == 0) {
            // Overwriting in place keeps the type's position in the list.
            registered = type;
            return;
        }
    }
    // Appending may move the list's storage, so pointers that find gave out earlier must not be
    // used afterwards.
    mTypes.append(type);
}

const FileType* FileTypeRegistry::find(const QString& name) const
{
    for (const FileType& type : mTypes)
        if (type.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &type;
    return nullptr;
}

QList<const FileType*> FileTypeRegistry::typesIn(const QString& names) const
{
    QList<const FileType*> types;
    for (const QString& name : splitList(names))
        if (const FileType* type = find(name))
            types.append(type);
    return types;
}

QStringList FileTypeRegistry::extensionsOf(const QString& names) const
{
    QStringList extensions;
    // The first mention fixes the order: "htmlmap;Map;" gives html, htm, zplw.
    for (const FileType* type : typesIn(names))
        for (const QString& extension : type->extensionList())
            if (!extensions.contains(extension))
                extensions.append(extension);
    return extensions;
}

bool FileTypeRegistry::accepts(const QString& names, const QString& path) const
{
    for (const FileType* type : typesIn(names))
        if (type->matches(path))
            return true;
    return false;
}

QStringList FileTypeRegistry::dialogFilters(const QString& names) const
{
    QStringList filters;
    for (const FileType* type : typesIn(names))
        filters.append(type->dialogFilter());
    return filters;
}

QString FileTypeRegistry::dialogFilter(const QString& caption, const QString& names) const
{
    return filterOf(caption, extensionsOf(names));
}
