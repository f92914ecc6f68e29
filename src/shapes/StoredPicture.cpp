// Pictures to and from the project file's text form.
#include "shapes/StoredPicture.h"

#include "framework/Base64Lines.h"
#include "framework/Picture.h"

namespace StoredPicture {

namespace {
    // The best quality on the codec's scale of 0 to 1024.
    constexpr int32_t kJpegQuality = 1024;
}

QString toText(const Picture& picture)
{
    return Base64Lines::encode(picture.ToFileBytes(QStringLiteral("JPEG"), kJpegQuality));
}

std::shared_ptr<Picture> fromText(QStringView text)
{
    return Picture::FromFileBytes(Base64Lines::decode(text));
}

}
