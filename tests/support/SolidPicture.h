// A picture of one colour, the plainest fixture for drawing tests.
#pragma once

#include "framework/Graphics.h"
#include "framework/Picture.h"

#include <QColor>
#include <memory>

namespace TestSupport {

inline std::shared_ptr<Picture> solidPicture(int32_t width, int32_t height, const QColor& color)
{
    std::shared_ptr<Picture> picture = Picture::NewPicture(width, height);
    picture->Graphics().setForeColor(color);
    picture->Graphics().FillRect(0, 0, width, height);
    return picture;
}

}
