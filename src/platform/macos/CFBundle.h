// A bundle: the program's own (its resources folder is the one found beside the program or under its
// install prefix) or a folder opened as one. It finds named resources, resources of a type, its folders
// and its identity. A resource the bundle does not hold comes back as nil: no item, no beep, no exception.
// Every wrapper holds a count of its own, also of the shared main bundle, so no caller can over-release it.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

#include <QFileInfo>
#include <QList>
#include <memory>

class CFArray;
class CFString;
class CFURL;

class CFBundle : public CFObject {
public:
    CFBundle(); // the main bundle
    explicit CFBundle(const CFURL* url); // nil raises NilObjectException
    explicit CFBundle(const CFString* identifier);
    explicit CFBundle(const QFileInfo& folder);
    CFBundle(std::uintptr_t reference, bool retain);

    // Resources found by relative paths beside the program ("Resources", "Plugins") instead of in the
    // bundle, and localized strings that give back their keys.
    bool pDebugMode = false;

    std::shared_ptr<CFURL> GetNamedResource(const CFString* name, const CFString* type) const;
    std::shared_ptr<CFURL> GetNamedResource(
        const CFString* name, const CFString* type, const CFString* subfolder) const;
    QFileInfo GetNamedResource(const QString& name, const QString& extension) const;
    QFileInfo GetNamedResource(const QString& name, const QString& extension, const QString& subfolder) const;
    QFileInfo GetNamedResourceInDirectory(
        const QString& name, const QString& extension, const QString& subfolder) const;

    QFileInfo GetResourceFolder() const;
    QFileInfo GetBuiltInPlugIns() const;
    QFileInfo GetExecutable() const;
    QFileInfo GetAuxiliaryExecutable(const CFString* name) const;
    QFileInfo GetPrivateFrameworksFolder() const;
    QFileInfo GetSharedFrameworksFolder() const;
    QFileInfo GetSharedSupportFolder() const;
    QFileInfo GetSupportFolder() const;
    QFileInfo GetLocation() const;

    std::shared_ptr<CFArray> GetResourcesOfType(const CFString* type, const CFString* subfolder) const;
    std::shared_ptr<CFArray> GetResourcesOfType(const CFString* type) const;
    QList<QFileInfo> GetResourcesOfType(const QString& extension, const QString& subfolder) const;
    QList<QFileInfo> GetResourcesOfType(const QString& extension) const;
    QList<QFileInfo> GetResourcesOfTypeInDirectory(const QString& extension, const QString& subfolder) const;

    std::shared_ptr<CFString> GetLocalizedString(
        const CFString* key, const CFString* value, const CFString* table) const;
    std::shared_ptr<CFString> GetLocalizedString(const CFString* key, const CFString* table) const;
    QString GetDevelopmentRegion() const;
    QString GetIdentifier() const;
    // The four characters of the package type and creator codes.
    void GetPackageInfo(QString& type, QString& creator) const;
    std::uint32_t GetVersionNumber() const;
    // The address of an exported data symbol, nullptr (0) when the bundle exports none of that name.
    const void* GetDataPointerForName(const CFString* symbol) const;
    std::uintptr_t GetDataPointerForNameAsInteger(const CFString* symbol) const;

    // The items of the plug-ins folder whose names end in "." and the extension (any case; all for ""),
    // never those whose names begin with ".".
    QList<QFileInfo> GetPlugins(const QString& extension) const;
    QList<QFileInfo> GetPlugins() const { return GetPlugins(QString()); }

private:
    QList<QFileInfo> DebugGetResourcesOfType(const QString& extension) const;
    QList<QFileInfo> DebugGetResourcesOfType(const QString& extension, const QString& subfolder) const;
    QFileInfo folderItem(std::uintptr_t url) const;
    QFileInfo bundleFolder(const QString& checkName, std::uintptr_t (*copyURL)(std::uintptr_t)) const;
    // The found resource's folder item; a found URL that no longer leads to a file raises NilObjectException.
    static QFileInfo resourceItem(const std::shared_ptr<CFURL>& url, const QString& name, const QString& extension);
};

class CFBundleConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::bundleTypeID(); }
};
