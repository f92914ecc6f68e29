// What the program's resource folder carries: pictures of buttons, tabs, toolbar items and icons, and the
// folder holding the user guide. A missing resource means a damaged installation: the user is told, the
// program is asked to quit, and the caller gets a blank picture so it can go on until control returns
// to the event loop.
#pragma once

#include "framework/Picture.h"

#include <QFileInfo>
#include <QString>
#include <memory>

namespace Resources {

// The resource file of that name ("ActionBar.tiff": the text before the first period is the base name,
// the text up to the second period the extension; the rest plays no part). For a missing resource: shows
// the missing-resource message, asks the desktop to quit with status 0 and gives no item.
QFileInfo GetFile(const QString& name);

// The picture of the resource, with the mask resource drawn into its mask when a mask name is given. A
// blank 32 by 32 picture when the resource is missing; nothing (nullptr) when the file cannot be read.
std::shared_ptr<Picture> GetPicture(const QString& name, const QString& maskName = QString());

// The PNG resource with its alpha channel as the mask. A blank 32 by 32 picture when it is missing, a
// blank 10 by 10 one when it is not a PNG that can be read.
std::shared_ptr<Picture> GetPNGPicture(const QString& name);

// The resources folder; no item when it does not exist.
QFileInfo GetResourceFolder();

}
