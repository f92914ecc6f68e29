// Bundles of the core: the program's own (its resources folder is the one the program finds beside itself
// or under its install prefix) and folders opened as bundles, which keep the same layout ("resources",
// "plugins"). Names never reach outside the folder they are looked up in.
#include "platform/macos/CFCore.h"

#include "platform/MainBundle.h"
#include "platform/macos/CFCoreObjects.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace CFCore {

using namespace detail;

namespace {

    // Gates the functions below: an unknown handle and an object of another kind both come back as
    // nullptr, so one null test covers both.
    const Bundle* bundleOf(Ref ref)
    {
        return as<Bundle>(ref, kBundleKind);
    }

    // The main bundle's folder is asked for on each call, since its Bundle object has an empty
    // folder field; an opened bundle gets "resources" appended to its folder, whether or not it
    // exists there.
    QString resourcesFolderOf(const Bundle& b)
    {
        return b.isMain ? MainBundle::resourcesFolder() : QDir(b.folder).filePath(QStringLiteral("resources"));
    }

    QString locationOf(const Bundle& b)
    {
        return b.isMain ? QCoreApplication::applicationDirPath() : b.folder;
    }

    // One name of a folder's entry: not empty, no separator, not the folder itself nor its parent.
    bool isPlainName(const QString& name)
    {
        return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
            && name != QLatin1String(".") && name != QLatin1String("..");
    }

    // The folder to look in, "" when the subfolder would leave the resources folder.
    QString lookupFolder(const Bundle& b, Ref subfolder)
    {
        QString folder = resourcesFolderOf(b);
        const QString sub = stringText(subfolder);
        if (sub.isEmpty())
            return folder;
        // Empty parts are dropped, so "icons//big" leads to resources/icons/big and a leading
        // slash cannot make the path absolute. A part of "..", as in "icons/../..", ends the
        // lookup with an empty string.
        const QStringList parts = sub.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            if (!isPlainName(part))
                return QString();
            folder = QDir(folder).filePath(part);
        }
        return folder;
    }

    // Turns a path into a new URL that the caller must release, or 0 when the path is empty or
    // nothing exists there. The bundleCopy functions that look for files rely on this test and
    // make none of their own for a missing item.
    Ref urlForExisting(const QString& path)
    {
        const QFileInfo item(path);
        if (path.isEmpty() || !item.exists())
            return 0;
        const Ref text = stringCreate(item.absoluteFilePath());
        const Ref url = urlCreateWithFileSystemPath(text, 0, item.isDir());
        // The temporary path string is ours, so its count is given back once the URL has been
        // made.
        release(text);
        return url;
    }

    // Makes a new never-freed string on every call, so a caller has to keep the handle rather than
    // call again.
    Ref sharedText(const char* text)
    {
        return adoptShared(new String(QString::fromLatin1(text), false));
    }

    // Packs four characters with the first in the highest byte: "APPL" is 0x41, 0x50, 0x50, 0x4C
    // and gives 0x4150504C. The step through uint8_t keeps a negative char from spreading sign
    // bits over the other bytes.
    std::uint32_t fourCharCode(const char (&code)[5])
    {
        return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16
            | std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
    }

}

Ref bundleGetMain()
{
    // Built once, at the first call; later calls answer the same handle, so callers may compare it
    // and need not release it.
    static const Ref shared = [] {
        auto* b = new Bundle();
        b->isMain = true;
        return adoptShared(b);
    }();
    return shared;
}

Ref bundleCreate(Ref folderURL)
{
    const QString path = urlPath(folderURL);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return 0;
    auto* b = new Bundle();
    // cleanPath drops the "/" that a folder URL's path ends in, so "/demo/" is stored as "/demo".
    b->folder = QDir::cleanPath(path);
    return adopt(b);
}

Ref bundleGetWithIdentifier(Ref identifier)
{
    // No bundle here carries an identifier, so none is found by one.
    (void)identifier;
    return 0;
}

Ref bundleCopyResourceURL(Ref bundle, Ref name, Ref type, Ref subfolder)
{
    const Bundle* b = bundleOf(bundle);
    const QString base = stringText(name);
    const QString extension = stringText(type);
    if (!b || !isPlainName(base) || extension.contains(QLatin1Char('/')))
        return 0;
    // An empty type means the name is used as it is: "logo" with "png" looks for "logo.png", and
    // "logo.png" with no type finds the same file.
    const QString fileName = extension.isEmpty() ? base : base + QLatin1Char('.') + extension;
    // The joined name is tested again because the type was only tested for "/"; a null character
    // in it is caught here.
    if (!isPlainName(fileName))
        return 0;
    const QString folder = lookupFolder(*b, subfolder);
    if (folder.isEmpty())
        return 0;
    return urlForExisting(QDir(folder).filePath(fileName));
}

// Answers 0 only for a handle that is not a bundle; a refused subfolder or one without matches
// gives an empty array. The caller owns the array.
Ref bundleCopyResourceURLsOfType(Ref bundle, Ref type, Ref subfolder)
{
    const Bundle* b = bundleOf(bundle);
    if (!b)
        return 0;
    const Ref array = arrayCreateMutable(objectArrayCallBacks());
    const QString folder = lookupFolder(*b, subfolder);
    if (folder.isEmpty())
        return array;
    const QString extension = stringText(type);
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : std::as_const(names)) {
        // The dot is part of the match, so type "png" takes "a.png" but not "apng". Case counts,
        // and an empty type lets every entry through, folders included.
        if (!extension.isEmpty() && !name.endsWith(QLatin1Char('.') + extension))
            continue;
        if (const Ref url = urlForExisting(QDir(folder).filePath(name))) {
            arrayAppendValue(array, url);
            // The array took its own count through objectArrayCallBacks, so ours is dropped and
            // the URL lives as long as the array holds it.
            release(url);
        }
    }
    return array;
}

Ref bundleCopyResourcesDirectoryURL(Ref bundle)
{
    const Bundle* b = bundleOf(bundle);
    return b ? urlForExisting(resourcesFolderOf(*b)) : 0;
}

Ref bundleCopyBuiltInPlugInsURL(Ref bundle)
{
    const Bundle* b = bundleOf(bundle);
    if (!b || b->isMain)
        return 0;
    return urlForExisting(QDir(b->folder).filePath(QStringLiteral("plugins")));
}

Ref bundleCopyExecutableURL(Ref bundle)
{
    const Bundle* b = bundleOf(bundle);
    return b && b->isMain ? urlForExisting(QCoreApplication::applicationFilePath()) : 0;
}

// Looks beside the program for the main bundle and directly in the folder of an opened one.
Ref bundleCopyAuxiliaryExecutableURL(Ref bundle, Ref name)
{
    const Bundle* b = bundleOf(bundle);
    const QString file = stringText(name);
    if (!b || !isPlainName(file))
        return 0;
    const QFileInfo item(QDir(locationOf(*b)).filePath(file));
    // isFile is needed beside isExecutable, because folders usually carry the execute permission
    // too.
    return item.isFile() && item.isExecutable() ? urlForExisting(item.absoluteFilePath()) : 0;
}

Ref bundleCopyPrivateFrameworksURL(Ref)
{
    return 0;
}
Ref bundleCopySharedFrameworksURL(Ref)
{
    return 0;
}
Ref bundleCopySharedSupportURL(Ref)
{
    return 0;
}

Ref bundleCopySupportFilesDirectoryURL(Ref bundle)
{
    const Bundle* b = bundleOf(bundle);
    return b ? urlForExisting(locationOf(*b)) : 0;
}

Ref bundleCopyBundleURL(Ref bundle)
{
    const Bundle* b = bundleOf(bundle);
    return b ? urlForExisting(locationOf(*b)) : 0;
}

Ref bundleCopyLocalizedString(Ref bundle, Ref key, Ref value, Ref table)
{
    // No strings tables here: the value given stands, else the key.
    (void)table;
    // The key has to be a string because it is the fallback text; an empty value counts as no
    // value, so the key is answered then.
    if (!bundleOf(bundle) || typeOf(key) != stringTypeID())
        return 0;
    return stringCreate(stringLength(value) > 0 ? stringText(value) : stringText(key));
}

Ref bundleGetDevelopmentRegion(Ref bundle)
{
    // Kept in a static so that sharedText runs once and does not leave a further permanent string
    // behind on each call.
    static const Ref english = sharedText("en");
    return bundleOf(bundle) ? english : 0;
}

Ref bundleGetIdentifier(Ref)
{
    return 0;
}

void bundleGetPackageInfo(Ref bundle, std::uint32_t* type, std::uint32_t* creator)
{
    const Bundle* b = bundleOf(bundle);
    // A handle that is not a bundle is reported as "BNDL" too, so this result does not tell
    // whether the bundle is known.
    if (type)
        *type = fourCharCode(b && b->isMain ? "APPL" : "BNDL");
    if (creator)
        *creator = fourCharCode("????");
}

std::uint32_t bundleGetVersionNumber(Ref)
{
    return 0;
}

const void* bundleGetDataPointerForName(Ref, Ref)
{
    // Bundles here are folders of files, not loaded code: they export no data symbols.
    return nullptr;
}

}
