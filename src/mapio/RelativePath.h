// The path of a file or folder as seen from another folder, written the way a page writes a relative link
// ("../images/a.gif"). The inspector's link chooser writes a picked file relative to the web-site folder.
#pragma once

#include <QFileInfo>
#include <QString>

namespace RelativePath {

// The relative link to `to` from the folder `from` (from's own folder when it is a file): one ".." per
// folder to go up, then the names to go down, joined by "/"; "" for the folder itself. Names compare
// exactly; "%", "#" and "?" in them are percent-encoded so the link names the file. When `to` lies on
// another mount and outside `from`, no relative link reaches it and its file URL is given instead.
QString CreateRelativePath(const QFileInfo& from, const QFileInfo& to);

}
