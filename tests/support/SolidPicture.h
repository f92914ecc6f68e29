// The one picture factory of the tests: a picture of one colour, the plainest fixture for drawing tests.
#pragma once

#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QColor>
#include <QImage>
#include <memory>

namespace TestSupport {

// For solidPicture: a picture that has no mask at all (the mask of a new picture is opaque).
constexpr int kNoMask = -1;

// A picture filled with the colour, its mask filled with the grey (0 opaque to 255 transparent), or
// without a mask for kNoMask.
inline std::shared_ptr<Picture> solidPicture(int32_t width, int32_t height, const QColor& color, int maskGrey = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    std::shared_ptr<Picture> picture = Picture::fromImage(image);
    if (maskGrey != kNoMask) {
        ::Graphics& mask = picture->Mask()->Graphics();
        mask.setForeColor(QColor(maskGrey, maskGrey, maskGrey));
        mask.FillRect(0, 0, width, height);
    }
    return picture;
}

// A picture of one colour whose right half is transparent (a mask worth keeping).
inline std::shared_ptr<Picture> halfTransparent(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color.rgba());
    for (int x = width / 2; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgba(color.red(), color.green(), color.blue(), 0));
    return Picture::fromImage(image);
}

}
