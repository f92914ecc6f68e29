// The pixel limit of pictures read from files.
#include "framework/PixelLimit.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace PixelLimit {

bool within(const QSize& size)
{
    // Widened before multiplying: 100000 x 100000 is 10000000000, more than 32 bits hold.
    return int64_t(std::max(size.width(), 0)) * int64_t(std::max(size.height(), 0)) <= kMaxPixels;
}

QSize statedSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QSize();
    QImageReader reader(&buffer);
    // Invalid (-1 x -1) for an unrecognised format, which within() counts as 0 pixels.
    return reader.size();
}

}
