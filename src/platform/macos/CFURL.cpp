// URLs of files between paths, file references and folder items.
#include "platform/macos/CFURL.h"

#include "framework/Seams.h"
#include "platform/macos/CFString.h"
#include "platform/macos/FSRef.h"

namespace {
const QString kCFURL = QStringLiteral("CFURL");
}

CFURL::CFURL(const CFString* path, int pathStyle, bool isDirectory)
{
    if (!path)
        throw NilObjectException(QStringLiteral("No path given"));
    takeOver(CFCore::urlCreateWithFileSystemPath(path->Handle(), pathStyle, isDirectory), kCFURL);
}

CFURL::CFURL(const QString& path, int pathStyle, bool isDirectory)
{
    // The temporary platform string has to live until the URL is made; its count is given back
    // when the constructor ends.
    const CFString text(path);
    takeOver(CFCore::urlCreateWithFileSystemPath(text.Handle(), pathStyle, isDirectory), kCFURL);
}

CFURL::CFURL(const FSRef* reference)
{
    // Covers both a nil pointer and an FSRef without a record, since the next statement
    // dereferences both.
    if (!reference || !reference->GetFSRefStruct())
        throw CFNilObjectException(QStringLiteral("Constructor"), kCFURL);
    takeOver(CFCore::urlCreateFromFileReference(*reference->GetFSRefStruct()), kCFURL);
}

CFURL::CFURL(std::uintptr_t reference, bool retain)
    : CFObject(reference, retain)
{
}

std::shared_ptr<CFURL> CFURL::fromFolderItem(const QFileInfo& item)
{
    // A local is enough: the constructor uses the reference to make the platform URL and keeps no
    // pointer to it.
    const FSRef reference(item);
    return std::make_shared<CFURL>(&reference);
}

std::unique_ptr<FSRef> CFURL::GetFSRef() const
{
    AssertValidObject(QStringLiteral("GetFSRef"), kCFURL);
    auto record = std::make_shared<FileManagerCore::FileReference>();
    // A failed lookup returns nil and drops the record, which GetFolderItem() answers with a beep.
    // A wrapper without a reference raises above instead.
    if (!CFCore::urlGetFileReference(Handle(), *record))
        return nullptr;
    return std::make_unique<FSRef>(record);
}

std::shared_ptr<CFString> CFURL::GetString() const
{
    AssertValidObject(QStringLiteral("GetString"), kCFURL);
    const std::uintptr_t text = CFCore::urlGetString(Handle());
    // The string is lent by the URL (a Get call), so the wrapper retains it. With false it would
    // later give back a count it never took.
    return text ? std::make_shared<CFString>(text, true) : nullptr;
}

QFileInfo CFURL::GetFolderItem() const
{
    const std::unique_ptr<FSRef> reference = GetFSRef();
    if (!reference) {
        Seams::dialogs().beep();
        return QFileInfo();
    }
    return reference->GetFolderItem();
}

std::shared_ptr<CFObject> CFURLConstructor::CreateObject(std::uintptr_t reference)
{
    // Unlike the string in GetString(), this reference brings a count that the wrapper takes over.
    return std::make_shared<CFURL>(reference, false);
}
