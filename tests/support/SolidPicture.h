// A picture of one colour, the plainest fixture for drawing tests.
#pragma once

#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QColor>
#include <QImage>
#include <memory>

namespace TestSupport {

inline std::shared_ptr<Picture> solidPicture(int32_t width, int32_t height, const QColor& color)
{
    std::shared_ptr<Picture> picture = Picture::NewPicture(width, height);
    picture->Graphics().setForeColor(color);
    picture->Graphics().FillRect(0, 0, width, height);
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
