// The registry of the file types the application declares at start-up: what open dialogs filter by,
// what drop targets accept, and what tells a project file from a page. Reached through
// Service<FileTypeRegistry>; empty until the application registers its types.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One declared type. Every attribute may be empty, which places no constraint.
struct FileType {
    QString Name; // the key it is registered and referred to under
    QString Extensions; // as declared: extensions separated by commas or semicolons, each with or without "."
    QString MacType; // four-letter type code
    QString MacCreator; // four-letter creator code; "????" is any creator
    QString Description; // the name dialogs show; Name when empty

    // The extensions without periods, lower case, in declared order.
    QStringList extensionList() const;
    // The file name's extension (after its last period) is one of ours, case ignored.
    bool hasExtension(const QString& fileName) const;
    // The file carries our type code (see platform/FileTypeCodes).
    bool hasMacType(const QString& path) const;
    // The file is of this type: by its type code first, then by its extension.
    bool matches(const QString& path) const;
    // An open dialog's filter: "Description (*.ext ... *.EXT ...)".
    QString dialogFilter() const;
};

class FileTypeRegistry {
public:
    static std::unique_ptr<FileTypeRegistry> makeDefault();

    // Registers the type; one registered before under the same name (case ignored) is replaced.
    void Register(const FileType& type);
    // The registered type of that name, or nothing.
    const FileType* find(const QString& name) const;

    // Names in the list notation "htmlmap;Map;" (semicolons or commas between names).
    QList<const FileType*> typesIn(const QString& names) const;
    // Every extension of the named types, without duplicates.
    QStringList extensionsOf(const QString& names) const;
    // The file is of one of the named types (type code or extension).
    bool accepts(const QString& names, const QString& path) const;
    // An open dialog's filters for the named types, one per type.
    QStringList dialogFilters(const QString& names) const;
    // One filter for every extension of the named types, under the caption.
    QString dialogFilter(const QString& caption, const QString& names) const;

    void clear() { mTypes.clear(); }

private:
    QList<FileType> mTypes;
};
