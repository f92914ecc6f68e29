// Addresses written in a page: their kind, remote or local, and how a relative one resolves against the
// page's own address into a local file. Addresses are plain text until the very end; a local address is
// a POSIX absolute path written with "/" (its "slash path").
#pragma once

#include <QFileInfo>
#include <QString>
#include <cstdint>

namespace RelativeURLS {

// The address of relative as seen from the page at base; a full address comes back unchanged.
QString ResolveRelativeURL(const QString& relative, const QString& base);
// "" when url ends with "/"; else the text after its last "/" (the whole text without one).
QString GetCurrentDirectoryName(const QString& url);
// The folder above: url without its last character and then without its last segment. A text ending with
// "://" comes back unchanged.
QString GoUpDirectory(const QString& url);
// The root of a remote address ("http://host.org/"); "" for an address that is not remote.
QString GoToRoot(const QString& url);
// "://" within the first 10 characters, or a "www." start; never a "file://" address.
bool IsRemoteAddress(const QString& url);
// 1 relative or unknown, 2 mailto:, 3 javascript:, 4 news:, 5 gopher:, 6 ftp:, 7 file:.
int32_t GetURLTypeID(const QString& url);

// The local item a slash path or file: address names, percent escapes decoded; no item for a remote
// address or for anything that is not an absolute path. The item need not exist.
QFileInfo GetFolderItemFromURL(const QString& url);
// The item that relative names as seen from the page file base. No item when the page file does not
// exist (only a file: address is taken then) or when the address resolves to no absolute path.
QFileInfo ResolveRelativeURL(const QString& relative, const QFileInfo& base);

}
