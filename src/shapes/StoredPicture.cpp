// Pictures to and from the project file's text form.
#include "shapes/StoredPicture.h"

#include "framework/Base64Lines.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"

namespace StoredPicture {

namespace {
    // The best quality on the codec's scale of 0 to 1024.
    constexpr int32_t kJpegQuality = 1024;
}

QString toText(const Picture& picture)
{
    // Encoding a decoded JPEG again loses a little more of it each time: a project saved over and over would
    // wear its pictures down.
    const QByteArray& read = picture.sourceFileBytes();
    return Base64Lines::encode(!read.isEmpty() ? read : picture.ToFileBytes(QStringLiteral("JPEG"), kJpegQuality));
}

std::shared_ptr<Picture> fromText(QStringView text)
{
    QByteArray bytes = Base64Lines::decode(text);
    std::shared_ptr<Picture> picture = Picture::FromFileBytes(bytes);
    if (picture)
        picture->setSourceFileBytes(std::move(bytes));
    return picture;
}

bool drawMask(Picture& picture, const std::shared_ptr<Picture>& mask)
{
    const std::shared_ptr<Picture> target = picture.Mask();
    if (!target)
        return false;
    target->Graphics().DrawPicture(mask, 0, 0);
    // Read back, the same bytes draw the same mask again.
    target->setSourceFileBytes(mask->sourceFileBytes());
    return true;
}

}
