// The composed view and when it may stand in for a paint.
#include "canvas/CanvasViewCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

std::optional<CanvasViewCache::Device> CanvasViewCache::deviceOf(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0)
        return std::nullopt;
    QPaintDevice* target = engine->paintDevice();
    if (!target || target->devType() != QInternal::Image)
        return std::nullopt;
    const QImage::Format format = static_cast<QImage*>(target)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    // Whole pixel ratios only: a fractional one rounds the edges of what is drawn differently at each offset.
    // The device transform holds the pixel ratio and whatever offset a render into a larger target adds;
    // anything but that scale and a whole-pixel offset would resample the view.
    const double ratio = target->devicePixelRatio();
    if (ratio != std::round(ratio))
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio || transform.m22() != ratio
        || transform.dx() != std::round(transform.dx()) || transform.dy() != std::round(transform.dy()))
        return std::nullopt;
    return Device { format, ratio };
}

QImage* CanvasViewCache::canvas(const Device& device, const QSize& size)
{
    mHeld = false;
    const QSize pixels = size * device.pixelRatio;
    if (mImage.format() != device.format || mImage.size() != pixels || mImage.devicePixelRatio() != device.pixelRatio) {
        mImage = QImage();
        QImage image(pixels, device.format);
        if (image.isNull())
            return nullptr;
        image.setDevicePixelRatio(device.pixelRatio);
        mImage = std::move(image);
    }
    return &mImage;
}

bool CanvasViewCache::beginsAsLast()
{
    const size_t end = mNewKey.size();
    if (!mKnown || end > mKey.size()
        || !std::equal(mNewKey.begin() + ptrdiff_t(mCompared), mNewKey.end(), mKey.begin() + ptrdiff_t(mCompared)))
        return false;
    mCompared = end;
    return true;
}

void CanvasViewCache::painted(bool repeatable, bool held)
{
    mKnown = repeatable;
    mHeld = repeatable && held;
    if (repeatable) {
        mKey.swap(mNewKey);
        mText.swap(mNewText);
    }
}

void CanvasViewCache::drop()
{
    mImage = QImage();
    mHeld = false;
}
