// The stored picture form of the project file, shared by the shape element and the map element: a picture
// is the Base64 text, in lines of 76 characters, of its JPEG file bytes at the best quality. JPEG keeps no
// transparency, so a mask is stored the same way, as a picture of its own.
#pragma once

#include <QString>
#include <QStringView>
#include <memory>

class Picture;

namespace StoredPicture {

// A picture read by fromText and not drawn into since is written as the bytes it was read with; any other is
// encoded.
QString toText(const Picture& picture);
// The picture the text holds; null when the text is no picture the codecs read.
std::shared_ptr<Picture> fromText(QStringView text);
// Draws a mask read by fromText into the picture's mask, which then counts as read with the mask's bytes.
// False when the picture can get no mask.
bool drawMask(Picture& picture, const std::shared_ptr<Picture>& mask);

}
