// Reading a picture file the user named (a background, a well's picture, a page's picture): one rule for
// every path, with a sentence for the user when the file is refused.
#pragma once

#include "framework/Picture.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

namespace PictureFiles {

// The picture in the file: only a regular file within RegularFile::kPictureLimit, and no more than
// PixelLimit::kMaxPixels as its header states (told before decoding); a name ending in "png" (in any case) is
// read with its alpha channel as the mask. nullptr when it cannot be read; `why` (when given) then holds
// the reason for the user, or "" for a file that is simply no picture we read.
std::shared_ptr<Picture> read(const QString& path, QString* why = nullptr);

// Tells the user a picture file could not be opened, and why.
void showRefusal(QWidget* parent, const QString& why);

// The message for a picture of more pixels than the program opens; it names the size and the limit.
QString tooManyPixelsText(const QSize& size);

}
