// Helpers over files and folders: the existence test, long paths, extensions, readable sizes, comparing
// two items, showing an item in the file manager, moving it to the trash, and the texts of the
// file-system error codes with a message box for them. A folder item is a QFileInfo; a QFileInfo with no
// path stands for "no item".
#pragma once

#include "core/LocalizedStrings.h"

#include <QFileInfo>
#include <QString>
#include <cstdint>

namespace FileCommands {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "FileCommands.kFileError_DestDoesNotExist"),
        "The destination item could not be found" },
    { QT_TRANSLATE_NOOP("Plotweave", "FileCommands.kFileError_FileNotFound"), "The file could not be found" },
    { QT_TRANSLATE_NOOP("Plotweave", "FileCommands.kFileError_AccessDenied"),
        "You do not have permission to perform this action on the current file" },
    { QT_TRANSLATE_NOOP("Plotweave", "FileCommands.kFileError_NotEnoughMemory"),
        "The action could not be performed because there is not enough memory" },
    { QT_TRANSLATE_NOOP("Plotweave", "FileCommands.kFileError_FileInUse"),
        "The file is currently in use by another process" },
    { QT_TRANSLATE_NOOP("Plotweave", "FileCommands.kFileError_InvalidName"),
        "The name provided is invalid. Please choose another one." },
};

using Text = LocalizedStrings::Text<kTexts>;

// The texts of the file-system error codes 100 to 105.
inline constexpr Text kFileError_DestDoesNotExist { "FileCommands.kFileError_DestDoesNotExist" };
inline constexpr Text kFileError_FileNotFound { "FileCommands.kFileError_FileNotFound" };
inline constexpr Text kFileError_AccessDenied { "FileCommands.kFileError_AccessDenied" };
inline constexpr Text kFileError_NotEnoughMemory { "FileCommands.kFileError_NotEnoughMemory" };
inline constexpr Text kFileError_FileInUse { "FileCommands.kFileError_FileInUse" };
inline constexpr Text kFileError_InvalidName { "FileCommands.kFileError_InvalidName" };

// True when there is an item and it exists on disk.
bool FileIsOK(const QFileInfo& item);

// The item's names from the top of the file system down, joined by ":" ("home:ann:Docs:Report.txt"; a
// folder's path ends with ":"). Throws NilObjectException for no item. ":" may stand inside Linux names,
// so code that needs a path to work with uses posixLongAbsolutePath.
QString GetLongAbsolutePath(const QFileInfo& item);

// The same path in POSIX form: "/home/ann/Docs/Report.txt", a folder's ending with "/".
QString posixLongAbsolutePath(const QFileInfo& item);

// The text after the last ".", case kept; "" without a "." or when that text has 10 or more characters.
QString ExtractExtension(const QString& text);
// The extension of the item's name; "" when the item fails FileIsOK.
QString ExtractExtension(const QFileInfo& item);
QString Extension(const QFileInfo& item);

// "1023 b", "1 K", "1.5 MB", "2.25 GB" (units of 1,024).
QString FormatFileSize(double bytes);

// The value as plain decimal text cut (never rounded, never padded) to at most that many decimals.
QString Trunc(double value, int32_t decimals);

// True when both items exist and are the same file (device and inode), so links and "..", symbolic or
// hard, name one file, while "Map.zplw" and "map.zplw" are two files here.
bool CompareFiles(const QFileInfo& a, const QFileInfo& b);

// Shows the item selected in the desktop's file manager; nothing for no item or a missing one.
void RevealInFinder(const QFileInfo& item);

// The message of a file-system error code; "" for every code but 100 to 105.
QString GetFileSystemError(int32_t code);

// Shows the code's message (after the prefix and an empty line when a prefix is given) in a message box;
// nothing for a code that has no message.
void DisplayError(int32_t code, const QString& prefix);

// Moves the item into the desktop's trash. A name the trash already holds is made unique inside the
// trash; the user's file is never renamed where it stands. True only when the item left its folder.
bool MoveToTrash(const QFileInfo& item);

}
