// A platform URL of a file: made from a path (which need not exist) or from a file reference, and turned
// back into a file reference or a folder item. A URL whose item does not exist gives no reference, and as
// a folder item nothing, after one beep.
#pragma once

#include "platform/macos/CFObject.h"
#include "platform/macos/CoreFoundation.h"

#include <QFileInfo>
#include <memory>

class CFString;
class FSRef;

class CFURL : public CFObject {
public:
    // pathStyle 0 is the POSIX style, the only one known here; a nil path raises NilObjectException.
    CFURL(const CFString* path, int pathStyle, bool isDirectory);
    CFURL(const QString& path, int pathStyle, bool isDirectory);
    // A nil reference raises CFNilObjectException ("Constructor", "CFURL").
    explicit CFURL(const FSRef* reference);
    CFURL(std::uintptr_t reference, bool retain);
    // The URL of an existing folder item; a nil or missing one raises FSRefException 2.
    static std::shared_ptr<CFURL> fromFolderItem(const QFileInfo& item);

    std::unique_ptr<FSRef> GetFSRef() const;
    std::shared_ptr<CFString> GetString() const;
    QFileInfo GetFolderItem() const;
    operator QFileInfo() const { return GetFolderItem(); }
};

class CFURLConstructor final : public iCFConstructor {
public:
    std::shared_ptr<CFObject> CreateObject(std::uintptr_t reference) override;
    CFCore::TypeID TypeID() override { return CFCore::urlTypeID(); }
};
