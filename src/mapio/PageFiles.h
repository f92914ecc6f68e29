// The files around a page the map is saved back into: the new picture a save writes beside the page under
// a name of its own, and the img's picture address kept pointing at the same file when the page is saved
// into another folder. Qt Core only, on the page's bytes like PageSaveBack.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <optional>

namespace PageFiles {

// Claims a file name in the folder that no file has: the page's base name with the extension ("plan.jpg"),
// else with "_2", "_3"... An empty file is created under it at once, so that no other save can take the
// name; the caller writes the picture over it, or removes it. Nothing when no name could be claimed.
std::optional<QString> claimPictureName(const QDir& folder, const QString& pageName, const QString& extension);

// A relative address from the folder names and the file name, each percent-encoded so that any name
// (spaces, "&", "#", letters beyond ASCII) reads back as the same file, and plain ASCII in any page.
QString relativeAddress(const QStringList& folders, const QString& fileName);

// The page with the src of every img that uses its first map rewritten so that it names the same file as
// seen from the folder `to` as it did from the folder `from` (absolute paths). Addresses that do not
// depend on the page's folder (remote, root-relative, other schemes, or any address under a <base>) stay as
// written, as does every other byte of the page.
QByteArray movePictureAddresses(const QByteArray& page, const QString& from, const QString& to);

// The address as seen from the folder `to` when it was written in a page in the folder `from`; the address
// itself when its meaning does not depend on the page's folder.
QByteArray movedAddress(const QByteArray& address, const QString& from, const QString& to);

}
