// Bundles: named resources, resources of a type, folders, identity.
#include "platform/macos/CFBundle.h"

#include "platform/macos/CFArray.h"
#include "platform/macos/CFString.h"
#include "platform/macos/CFURL.h"
#include "platform/macos/FSRef.h"

#include <QCoreApplication>
#include <QDir>

namespace {
const QString kCFBundle = QStringLiteral("CFBundle");

// The high byte comes first: 0x4150504C gives the bytes 41 50 50 4C and so "APPL". The length is
// passed explicitly, so zero bytes stay in the text: a code of 0 gives four zero characters, not
// an empty string.
QString fourCharacters(std::uint32_t code)
{
    const char bytes[4] = { char(code >> 24), char(code >> 16), char(code >> 8), char(code) };
    return QString::fromLatin1(bytes, 4);
}

// The folder of the executable, not the working directory, so debug lookups do not depend on where
// the program was started from.
QDir besideProgram()
{
    return QDir(QCoreApplication::applicationDirPath());
}

// Lists one folder without descending, in name order, with hidden and system items included. The
// suffix carries its own dot, and an empty suffix takes everything. QDir reads an empty path as
// the working directory, so callers rule that out first.
QList<QFileInfo> itemsEndingWith(const QString& folder, const QString& suffix)
{
    QList<QFileInfo> found;
    const QFileInfoList items
        = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& item : items) {
        if (suffix.isEmpty() || item.fileName().endsWith(suffix, Qt::CaseInsensitive))
            found.append(item);
    }
    return found;
}
}

CFBundle::CFBundle()
{
    takeOver(CFCore::bundleGetMain(), kCFBundle);
    // The main bundle is the platform's: the wrapper takes a count of its own, so its one release at the
    // end balances it whoever created the wrapper.
    CoreFoundation::Retain(Handle());
}

CFBundle::CFBundle(const CFURL* url)
{
    if (!url)
        throw NilObjectException(QStringLiteral("No bundle location given"));
    // The Create call hands over a count that becomes the wrapper's, so no Retain follows here,
    // unlike in the constructors that look up an existing bundle.
    takeOver(CFCore::bundleCreate(url->Handle()), kCFBundle);
}

CFBundle::CFBundle(const CFString* identifier)
{
    if (!identifier)
        throw CFNilObjectException(QStringLiteral("Constructor"), kCFBundle);
    identifier->AssertValidObject(QStringLiteral("Constructor"), kCFBundle);
    takeOver(CFCore::bundleGetWithIdentifier(identifier->Handle()), kCFBundle);
    // A bundle looked up by identifier is borrowed. Without this count the wrapper's release at
    // the end would take away one it never had.
    CoreFoundation::Retain(Handle());
}

CFBundle::CFBundle(const QFileInfo& folder)
{
    // The folder goes through a file reference and a URL to the bundle. Both helpers end with the
    // constructor; the wrapper keeps only the bundle's reference.
    const FSRef reference(folder);
    const CFURL url(&reference);
    takeOver(CFCore::bundleCreate(url.Handle()), kCFBundle);
}

CFBundle::CFBundle(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

// Takes over the URL's count: the temporary CFURL is built without a retain and releases it when
// the statement ends. Pass only URLs from a Copy call, because a borrowed one would be released
// once too often. A URL of 0 gives an empty item.
QFileInfo CFBundle::folderItem(std::uintptr_t url) const
{
    if (!url)
        return QFileInfo();
    return CFURL(url, false).GetFolderItem();
}

// The common path of the folder getters that ignore pDebugMode: the wrapper is checked before its
// handle is used, with the getter's name for the error, and folderItem then consumes the copied
// URL.
QFileInfo CFBundle::bundleFolder(const QString& checkName, std::uintptr_t (*copyURL)(std::uintptr_t)) const
{
    AssertValidObject(checkName, kCFBundle);
    return folderItem(copyURL(Handle()));
}

// Keeps two misses apart: no URL means the bundle has no such resource and gives an empty item,
// while a URL without a file reference is an error. Name and extension serve only the message.
QFileInfo CFBundle::resourceItem(const std::shared_ptr<CFURL>& url, const QString& name, const QString& extension)
{
    if (!url)
        return QFileInfo();
    const std::unique_ptr<FSRef> reference = url->GetFSRef();
    if (!reference)
        throw NilObjectException(QStringLiteral("The resource %1.%2 can no longer be reached").arg(name, extension));
    return reference->GetFolderItem();
}

std::shared_ptr<CFURL> CFBundle::GetNamedResource(const CFString* name, const CFString* type) const
{
    return GetNamedResource(name, type, nullptr);
}

std::shared_ptr<CFURL> CFBundle::GetNamedResource(
    const CFString* name, const CFString* type, const CFString* subfolder) const
{
    // The lookups that leave out the subfolder end here too, so their errors also carry this
    // method name. Name and type are required; a nil subfolder is passed on as 0.
    const QString check = QStringLiteral("GetNamedResourceInDirectory");
    AssertValidObject(check, kCFBundle);
    if (!name || !type)
        throw CFNilObjectException(check, kCFBundle);
    name->AssertValidObject(check, kCFBundle);
    type->AssertValidObject(check, kCFBundle);
    if (subfolder)
        subfolder->AssertValidObject(check, kCFBundle);
    const std::uintptr_t url
        = CFCore::bundleCopyResourceURL(Handle(), name->Handle(), type->Handle(), subfolder ? subfolder->Handle() : 0);
    return url ? std::make_shared<CFURL>(url, false) : nullptr;
}

QFileInfo CFBundle::GetNamedResource(const QString& name, const QString& extension) const
{
    // In debug mode the path is put together, not looked up: "icon" and "png" give
    // Resources/icon.png beside the program whether or not that file exists.
    if (pDebugMode)
        return QFileInfo(QDir(GetResourceFolder().filePath()).filePath(name + QLatin1Char('.') + extension));
    const CFString cfName(name);
    const CFString cfType(extension);
    return resourceItem(GetNamedResource(&cfName, &cfType), name, extension);
}

QFileInfo CFBundle::GetNamedResource(const QString& name, const QString& extension, const QString& subfolder) const
{
    if (pDebugMode) {
        // The subfolder must exist, or the call raises an exception; the file inside it is not
        // checked and its path is returned either way.
        const QFileInfo folder(QDir(GetResourceFolder().filePath()).filePath(subfolder));
        if (!folder.isDir())
            throw NilObjectException(QStringLiteral("No resource folder %1").arg(subfolder));
        return QFileInfo(QDir(folder.filePath()).filePath(name + QLatin1Char('.') + extension));
    }
    // These strings must live until the lookup returns, since only their addresses are passed on.
    const CFString cfName(name);
    const CFString cfType(extension);
    const CFString cfSubfolder(subfolder);
    return resourceItem(GetNamedResource(&cfName, &cfType, &cfSubfolder), name, extension);
}

QFileInfo CFBundle::GetNamedResourceInDirectory(
    const QString& name, const QString& extension, const QString& subfolder) const
{
    return GetNamedResource(name, extension, subfolder);
}

QFileInfo CFBundle::GetResourceFolder() const
{
    // The debug branch comes before the validity check, so it works even when the wrapper holds no
    // bundle. The debug lookups of named resources and of resources by type start from this
    // folder.
    if (pDebugMode)
        return QFileInfo(besideProgram().filePath(QStringLiteral("Resources")));
    AssertValidObject(QStringLiteral("GetResourceFolder"), kCFBundle);
    return folderItem(CFCore::bundleCopyResourcesDirectoryURL(Handle()));
}

QFileInfo CFBundle::GetBuiltInPlugIns() const
{
    // GetPlugins has no debug branch of its own; it follows pDebugMode through this one.
    if (pDebugMode)
        return QFileInfo(besideProgram().filePath(QStringLiteral("Plugins")));
    AssertValidObject(QStringLiteral("GetBuiltInPlugIns"), kCFBundle);
    return folderItem(CFCore::bundleCopyBuiltInPlugInsURL(Handle()));
}

QFileInfo CFBundle::GetExecutable() const
{
    return bundleFolder(QStringLiteral("GetExecutable"), &CFCore::bundleCopyExecutableURL);
}

QFileInfo CFBundle::GetAuxiliaryExecutable(const CFString* name) const
{
    // A nil name is answered before the wrapper is checked, so it gives an empty item even where
    // the bundle itself is invalid.
    if (!name)
        return QFileInfo();
    AssertValidObject(QStringLiteral("GetAuxiliaryExecutable"), kCFBundle);
    name->AssertValidObject(QStringLiteral("GetAuxiliaryExecutable"), kCFBundle);
    return folderItem(CFCore::bundleCopyAuxiliaryExecutableURL(Handle(), name->Handle()));
}

QFileInfo CFBundle::GetPrivateFrameworksFolder() const
{
    return bundleFolder(QStringLiteral("GetPrivateFrameworksFolder"), &CFCore::bundleCopyPrivateFrameworksURL);
}

QFileInfo CFBundle::GetSharedFrameworksFolder() const
{
    return bundleFolder(QStringLiteral("GetSharedFrameworksFolder"), &CFCore::bundleCopySharedFrameworksURL);
}

QFileInfo CFBundle::GetSharedSupportFolder() const
{
    return bundleFolder(QStringLiteral("GetSharedSupportFolder"), &CFCore::bundleCopySharedSupportURL);
}

QFileInfo CFBundle::GetSupportFolder() const
{
    return bundleFolder(QStringLiteral("GetSupportFolder"), &CFCore::bundleCopySupportFilesDirectoryURL);
}

QFileInfo CFBundle::GetLocation() const
{
    return bundleFolder(QStringLiteral("GetLocation"), &CFCore::bundleCopyBundleURL);
}

std::shared_ptr<CFArray> CFBundle::GetResourcesOfType(const CFString* type, const CFString* subfolder) const
{
    const QString check = QStringLiteral("GetResourcesOfType");
    AssertValidObject(check, kCFBundle);
    if (!type)
        throw CFNilObjectException(check, kCFBundle);
    type->AssertValidObject(check, kCFBundle);
    if (subfolder)
        subfolder->AssertValidObject(check, kCFBundle);
    const std::uintptr_t array
        = CFCore::bundleCopyResourceURLsOfType(Handle(), type->Handle(), subfolder ? subfolder->Handle() : 0);
    // The copied array arrives with a count, which the wrapper takes over without adding another.
    return array ? std::make_shared<CFArray>(array, false) : nullptr;
}

std::shared_ptr<CFArray> CFBundle::GetResourcesOfType(const CFString* type) const
{
    return GetResourcesOfType(type, nullptr);
}

QList<QFileInfo> CFBundle::GetResourcesOfType(const QString& extension, const QString& subfolder) const
{
    if (pDebugMode)
        return DebugGetResourcesOfType(extension, subfolder);
    const CFString type(extension);
    // An empty subfolder becomes nil and reaches the platform as 0, not as an empty string. The
    // pointer keeps the string alive during the call.
    std::unique_ptr<CFString> sub = subfolder.isEmpty() ? nullptr : std::make_unique<CFString>(subfolder);
    const std::shared_ptr<CFArray> urls = GetResourcesOfType(&type, sub.get());
    // No array at all is an error here, while an array without elements gives an empty list.
    if (!urls)
        throw CFNilObjectException(QStringLiteral("GetResourcesOfType"), kCFBundle);
    QList<QFileInfo> items;
    for (std::intptr_t i = 0; i < urls->Count(); ++i) {
        // Elements arrive as general wrappers. The cast lets only URLs through, so nil elements
        // and other kinds are skipped and the list can be shorter than the array.
        const std::shared_ptr<CFURL> url = std::dynamic_pointer_cast<CFURL>(urls->Value(i));
        if (!url)
            continue;
        const QFileInfo item = url->GetFolderItem();
        if (!item.filePath().isEmpty())
            items.append(item);
    }
    return items;
}

QList<QFileInfo> CFBundle::GetResourcesOfType(const QString& extension) const
{
    if (pDebugMode)
        return DebugGetResourcesOfType(extension);
    return GetResourcesOfType(extension, QString());
}

QList<QFileInfo> CFBundle::GetResourcesOfTypeInDirectory(const QString& extension, const QString& subfolder) const
{
    return GetResourcesOfType(extension, subfolder);
}

QList<QFileInfo> CFBundle::DebugGetResourcesOfType(const QString& extension) const
{
    const QFileInfo folder = GetResourceFolder();
    // Without this stop an empty path would list the working directory.
    if (folder.filePath().isEmpty())
        return {};
    return itemsEndingWith(folder.filePath(), QLatin1Char('.') + extension);
}

QList<QFileInfo> CFBundle::DebugGetResourcesOfType(const QString& extension, const QString& subfolder) const
{
    const QFileInfo folder(QDir(GetResourceFolder().filePath()).filePath(subfolder));
    // A missing subfolder gives an empty list, where the debug lookup of a named resource raises
    // an exception.
    if (!folder.isDir())
        return {};
    return itemsEndingWith(folder.filePath(), QLatin1Char('.') + extension);
}

std::shared_ptr<CFString> CFBundle::GetLocalizedString(
    const CFString* key, const CFString* value, const CFString* table) const
{
    // The result is a second wrapper of the key's own string with a count of its own, so either
    // wrapper can go first. The value and the table are not looked at.
    if (pDebugMode)
        return key ? std::make_shared<CFString>(key->Handle(), true) : nullptr;
    const QString check = QStringLiteral("GetLocalizedString");
    AssertValidObject(check, kCFBundle);
    // A missing key or table gives nil instead of an exception. The value is optional and goes on
    // as 0 when missing.
    if (!key || !table)
        return nullptr;
    key->AssertValidObject(check, kCFBundle);
    table->AssertValidObject(check, kCFBundle);
    if (value)
        value->AssertValidObject(check, kCFBundle);
    const std::uintptr_t text
        = CFCore::bundleCopyLocalizedString(Handle(), key->Handle(), value ? value->Handle() : 0, table->Handle());
    return text ? std::make_shared<CFString>(text, false) : nullptr;
}

std::shared_ptr<CFString> CFBundle::GetLocalizedString(const CFString* key, const CFString* table) const
{
    return GetLocalizedString(key, nullptr, table);
}

QString CFBundle::GetDevelopmentRegion() const
{
    AssertValidObject(QStringLiteral("GetDevelopmentRegion"), kCFBundle);
    const std::uintptr_t region = CFCore::bundleGetDevelopmentRegion(Handle());
    // The bundle keeps this string, so the temporary wrapper retains it first and its release
    // gives back only that count. Without the retain it would take the bundle's own; GetIdentifier
    // follows the same rule.
    return region ? CFString(region, true).Value() : QString();
}

QString CFBundle::GetIdentifier() const
{
    AssertValidObject(QStringLiteral("GetIdentifier"), kCFBundle);
    const std::uintptr_t identifier = CFCore::bundleGetIdentifier(Handle());
    return identifier ? CFString(identifier, true).Value() : QString();
}

void CFBundle::GetPackageInfo(QString& type, QString& creator) const
{
    AssertValidObject(QStringLiteral("GetPackageInfo"), kCFBundle);
    // Both codes start at 0, so they are defined even if the call does not fill them in.
    std::uint32_t typeCode = 0;
    std::uint32_t creatorCode = 0;
    CFCore::bundleGetPackageInfo(Handle(), &typeCode, &creatorCode);
    type = fourCharacters(typeCode);
    creator = fourCharacters(creatorCode);
}

std::uint32_t CFBundle::GetVersionNumber() const
{
    AssertValidObject(QStringLiteral("GetVersionNumber"), kCFBundle);
    return CFCore::bundleGetVersionNumber(Handle());
}

const void* CFBundle::GetDataPointerForName(const CFString* symbol) const
{
    AssertValidObject(QStringLiteral("GetDataPointerForName"), kCFBundle);
    if (!symbol)
        throw NilObjectException(QStringLiteral("No symbol name given"));
    return CFCore::bundleGetDataPointerForName(Handle(), symbol->Handle());
}

std::uintptr_t CFBundle::GetDataPointerForNameAsInteger(const CFString* symbol) const
{
    return reinterpret_cast<std::uintptr_t>(GetDataPointerForName(symbol));
}

QList<QFileInfo> CFBundle::GetPlugins(const QString& extension) const
{
    const QFileInfo folder = GetBuiltInPlugIns();
    if (folder.filePath().isEmpty() || !folder.isDir())
        return {};
    // The extension comes without its dot: "plugin" becomes ".plugin". An empty one stays empty,
    // because a lone "." would match only names ending in a dot.
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    QList<QFileInfo> taken;
    for (const QFileInfo& item : itemsEndingWith(folder.filePath(), suffix)) {
        // The listing includes hidden items, so ".old.plugin" matches the suffix and has to be
        // dropped here.
        if (!item.fileName().startsWith(QLatin1Char('.')))
            taken.append(item);
    }
    return taken;
}

std::shared_ptr<CFObject> CFBundleConstructor::CreateObject(std::uintptr_t reference)
{
    // No count is added: the wrapper takes over the one that came with the reference.
    return std::make_shared<CFBundle>(reference, false);
}
