// The drawing context of pictures, masks and widgets. Shapes are rasterised into whole-pixel rectangles
// (Rasteriser.cpp) and only those are handed to QPainter, so their pixels are the same on every platform
// and under every Qt version.
#include "framework/Graphics.h"

#include "framework/Picture.h"
#include "framework/Rasteriser.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

// The blend target and what it was worked out from.
struct Graphics::BlendTargetState {
    BlendTarget target;
    // Set once a borrowed painter has been examined, even if the answer was that no image can be
    // written to.
    bool known = false;
    QTransform transform;
    bool clipping = false;
};

Graphics::Graphics(QImage& image)
    : mImage(&image)
{
}

// Draws into the picture's own image, and keeps the picture so that touch() can be called after
// each drawing operation.
Graphics::Graphics(Picture& picture)
    : mImage(&picture.mImage)
    , mPicture(&picture)
{
}

// mImage stays null here, so the size must come from the caller and drawing has to go through the
// borrowed painter.
Graphics::Graphics(QPainter& painter, int32_t width, int32_t height)
    : mBorrowed(&painter)
    , mBorrowedWidth(width)
    , mBorrowedHeight(height)
{
}

Graphics::~Graphics() = default;

int32_t Graphics::Width() const
{
    return mBorrowed ? mBorrowedWidth : (mImage ? mImage->width() : 0);
}

int32_t Graphics::Height() const
{
    return mBorrowed ? mBorrowedHeight : (mImage ? mImage->height() : 0);
}

// The clip handed to the rasteriser, in the coordinates the drawing calls use. It keeps a huge
// shape from yielding rectangles far outside the device.
QRect Graphics::bounds() const
{
    const QRect device(0, 0, Width(), Height());
    if (!mBorrowed)
        return device;
    // A borrowed painter may be translated or scaled; clip in its own coordinates, with a margin for
    // pixels that fall partly on the device.
    bool invertible = false;
    // Under a painter scaled by 2, a 100 x 50 device maps back to 50 x 25 units; the margin makes
    // that 52 x 27, starting at (-1, -1).
    const QTransform inverse = mBorrowed->transform().inverted(&invertible);
    // A transform such as a scale by 0 has no inverse, and nothing drawn through it could be seen,
    // so the clip is empty.
    if (!invertible)
        return QRect();
    return inverse.mapRect(device).adjusted(-1, -1, 1, 1);
}

// Runs one drawing step on the borrowed painter or on a short-lived one over the image. On a
// borrowed painter only render hints, composition mode, pen and font are put back, so a step that
// changes anything else, such as the brush, clip or transform, must restore it itself.
template <typename Paint> void Graphics::paint(Paint&& paintWith)
{
    if (mBorrowed) {
        // Only what the operations change is put back: a full save() and restore() costs as much as drawing a
        // small picture, and a canvas paint draws hundreds of them.
        QPainter& painter = *mBorrowed;
        const QPainter::RenderHints hints = painter.renderHints();
        const QPainter::CompositionMode mode = painter.compositionMode();
        const QPen pen = painter.pen();
        const QFont font = painter.font();
        if (hints.testFlag(QPainter::Antialiasing))
            painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintWith(painter);
        const QPainter::RenderHints now = painter.renderHints();
        if (now != hints) {
            // Hints that were switched on meanwhile are cleared, then those switched off are set
            // again; hints that did not change are in neither set.
            painter.setRenderHints(now & ~hints, false);
            painter.setRenderHints(hints & ~now, true);
        }
        painter.setCompositionMode(mode);
        if (painter.pen() != pen)
            painter.setPen(pen);
        if (painter.font() != font)
            painter.setFont(font);
        return;
    }
    if (!mImage || mImage->isNull())
        return;
    QPainter painter(mImage);
    paintWith(painter);
    // The painter is finished before the picture is told, so touch() runs with no painter active
    // on the image.
    painter.end();
    if (mPicture)
        mPicture->touch();
}

// The common end of all shape calls. With a translucent colour each rectangle is blended on its
// own, so the rectangles must not overlap, or the shared pixels would come out darker or denser
// than the rest.
void Graphics::fillRects(const std::vector<QRect>& rects)
{
    if (rects.empty())
        return;
    const QColor color = mForeColor;
    // An opaque colour going into an image of our own is written straight into its pixels, the values a
    // painter would write: beginning a painter costs more than filling a small shape does, and a map's
    // first paint fills every shape's picture several times.
    const bool direct = !mBorrowed && mImage && !mImage->isNull() && color.alpha() == 255
        && (mImage->format() == QImage::Format_RGB32 || mImage->format() == QImage::Format_ARGB32
            || mImage->format() == QImage::Format_ARGB32_Premultiplied);
    if (direct) {
        // At alpha 255 the plain and the premultiplied value are the same, so one value suits all
        // three formats.
        const QRgb value = color.rgba();
        const QRect area = mImage->rect();
        for (const QRect& rect : rects) {
            // scanLine() gives raw memory, so the rectangle is cut to the image first. One that
            // lies wholly outside becomes empty, with its bottom above its top, and the row loop
            // does not run.
            const QRect r = rect & area;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(mImage->scanLine(y)) + r.left(), r.width(), value);
        }
        // This path goes round paint(), which would otherwise have told the picture.
        if (mPicture)
            mPicture->touch();
        return;
    }
    paint([&](QPainter& painter) {
        for (const QRect& r : rects)
            painter.fillRect(r, color);
    });
}

void Graphics::FillRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    std::vector<QRect> rects;
    // The far edges are summed in 64 bits, as x + width can pass the 32-bit range; they are
    // exclusive, one past the last pixel.
    Rasteriser::addRect(rects, x, y, int64_t(x) + width, int64_t(y) + height, bounds());
    fillRects(rects);
}

void Graphics::DrawRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || mPenWidth <= 0 || mPenHeight <= 0)
        return;
    const int64_t x0 = x, y0 = y, x1 = int64_t(x) + width, y1 = int64_t(y) + height;
    const QRect clip = bounds();
    std::vector<QRect> rects;
    // With a pen of half the size or more the opposite sides meet: at width 10 a pen of 5 fills
    // the rectangle, while a pen of 4 leaves two columns open.
    if (2 * int64_t(mPenWidth) >= width || 2 * int64_t(mPenHeight) >= height) {
        Rasteriser::addRect(rects, x0, y0, x1, y1, clip);
    } else {
        // Top and bottom strips take the full width and the side strips only the rows between, so
        // no pixel is covered twice. A 10 x 8 frame at (0, 0) with a pen 2 wide and 1 high gives
        // rows 0 and 7, then columns 0 to 1 and 8 to 9 in rows 1 to 6.
        Rasteriser::addRect(rects, x0, y0, x1, y0 + mPenHeight, clip);
        Rasteriser::addRect(rects, x0, y1 - mPenHeight, x1, y1, clip);
        Rasteriser::addRect(rects, x0, y0 + mPenHeight, x0 + mPenWidth, y1 - mPenHeight, clip);
        Rasteriser::addRect(rects, x1 - mPenWidth, y0 + mPenHeight, x1, y1 - mPenHeight, clip);
    }
    fillRects(rects);
}

void Graphics::FillOval(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    fillRects(ovalPixels(x, y, width, height, bounds()));
}

void Graphics::DrawOval(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || mPenWidth <= 0 || mPenHeight <= 0)
        return;
    // The inner oval to be left out would have no width or no height, so the frame is the whole
    // oval.
    if (2 * int64_t(mPenWidth) >= width || 2 * int64_t(mPenHeight) >= height) {
        FillOval(x, y, width, height);
        return;
    }
    fillRects(Rasteriser::ovalFrame(x, y, width, height, mPenWidth, mPenHeight, bounds()));
}

void Graphics::FillRoundRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t arcWidth, int32_t arcHeight)
{
    if (width <= 0 || height <= 0)
        return;
    fillRects(Rasteriser::roundRect(x, y, width, height, arcWidth, arcHeight, bounds()));
}

void Graphics::DrawRoundRect(int32_t x, int32_t y, int32_t width, int32_t height, int32_t arcWidth, int32_t arcHeight)
{
    if (width <= 0 || height <= 0 || mPenWidth <= 0 || mPenHeight <= 0)
        return;
    if (2 * int64_t(mPenWidth) >= width || 2 * int64_t(mPenHeight) >= height) {
        FillRoundRect(x, y, width, height, arcWidth, arcHeight);
        return;
    }
    fillRects(Rasteriser::roundRectFrame(x, y, width, height, arcWidth, arcHeight, mPenWidth, mPenHeight, bounds()));
}

void Graphics::FillPolygon(std::span<const int32_t> list)
{
    fillRects(polygonPixels(list, bounds()));
}

void Graphics::DrawPolygon(std::span<const int32_t> list)
{
    fillRects(outlinePixels(list, mPenWidth, mPenHeight, bounds()));
}

void Graphics::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (mPenWidth <= 0 || mPenHeight <= 0)
        return;
    fillRects(Rasteriser::line(x1, y1, x2, y2, mPenWidth, mPenHeight, bounds()));
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, int32_t x, int32_t y)
{
    if (!picture)
        return;
    DrawPicture(picture, x, y, picture->Width(), picture->Height(), 0, 0, picture->Width(), picture->Height());
}

void Graphics::DrawPicture(const std::shared_ptr<Picture>& picture, int32_t x, int32_t y, int32_t destWidth,
    int32_t destHeight, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight)
{
    if (!picture || destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return;
    const QRect wanted(srcX, srcY, srcWidth, srcHeight);
    // The requested part may reach beyond the picture; only the overlap has pixels to draw.
    const QRect source = wanted & QRect(0, 0, picture->Width(), picture->Height());
    if (source.isEmpty())
        return;
    // The part of the source that lies outside the picture takes its share of the destination along.
    const double sx = double(destWidth) / srcWidth;
    const double sy = double(destHeight) / srcHeight;
    // For a 10 x 10 picture, a source of 10 x 10 at (-2, 0) and a destination of 20 x 20, both
    // factors are 2. The overlap is 8 columns wide and starts 2 columns in, so the target starts
    // at x + 4 and is 16 wide.
    const QRectF target(x + (source.x() - wanted.x()) * sx, y + (source.y() - wanted.y()) * sy, source.width() * sx,
        source.height() * sy);
    const bool scaled = destWidth != srcWidth || destHeight != srcHeight;
    QImage image = picture->toImage();
    QRectF from(source);
    if (scaled && source != image.rect()) {
        // Scaling a part on its own keeps the pixels beside it from bleeding in at the edges.
        image = image.copy(source);
        // The cut-out part begins at (0, 0), so the old source offset no longer applies.
        from = QRectF(image.rect());
    }
    paint([&](QPainter& painter) {
        // The hint is also turned off for unscaled drawing, since a borrowed painter may arrive
        // with it on; paint() restores it.
        if (painter.testRenderHint(QPainter::SmoothPixmapTransform) != scaled)
            painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
        painter.drawImage(target, image, from);
    });
}

// Builds the font afresh from the text settings. Measuring and drawing both use it, so measured
// sizes fit the text drawn.
QFont Graphics::font() const
{
    const bool small = mTextFont.compare(QLatin1String("smallSystem"), Qt::CaseInsensitive) == 0;
    QFont f = (small || mTextFont.isEmpty() || mTextFont.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        ? QGuiApplication::font()
        : QFont(mTextFont);
    // "smallSystem" is the application's font at the small size: 11 where the normal size is 13.
    if (small && mTextSize <= 0)
        f.setPointSizeF(f.pointSizeF() * 11.0 / 13.0);
    // A pixel size replaces any point size, so an explicit size wins and "smallSystem" then
    // differs in nothing from "System".
    if (mTextSize > 0)
        f.setPixelSize(mTextSize);
    // Bold and italic are set even when off, which overrides the style the application's font may
    // have.
    f.setBold(mBold);
    f.setItalic(mItalic);
    return f;
}

double Graphics::StringWidth(const QString& text) const
{
    return QFontMetricsF(font()).horizontalAdvance(text);
}

int32_t Graphics::StringHeight(const QString& text, int32_t wrapWidth) const
{
    const QFontMetrics metrics(font());
    // Without wrapping only line feeds count: "a\nb" is two lines high, and an empty text still
    // one.
    if (wrapWidth <= 0)
        return metrics.height() * int32_t(text.count(u'\n') + 1);
    // The rectangle's great height is only room to lay out in; the result is the height of the
    // wrapped text.
    return metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, text).height();
}

int32_t Graphics::TextHeight() const
{
    return QFontMetrics(font()).height();
}

int32_t Graphics::TextAscent() const
{
    return QFontMetrics(font()).ascent();
}

void Graphics::DrawString(const QString& text, int32_t x, int32_t y, int32_t wrapWidth)
{
    if (text.isEmpty())
        return;
    const QFont f = font();
    // Text in a rectangle is placed by its top, while y names the baseline. With y at 20 and an
    // ascent of 12 the rectangle starts at 8, which puts the first baseline back at 20.
    const int32_t ascent = QFontMetrics(f).ascent();
    paint([&](QPainter& painter) {
        painter.setFont(f);
        painter.setPen(mForeColor);
        if (wrapWidth > 0)
            painter.drawText(
                QRect(x, y - ascent, wrapWidth, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        else
            painter.drawText(QPoint(x, y), text);
    });
}

// FillOval takes its own pixels from here, so a caller that colours them otherwise covers the same
// ones.
std::vector<QRect> Graphics::ovalPixels(int64_t x, int64_t y, int64_t width, int64_t height, const QRect& clip)
{
    return Rasteriser::oval(x, y, width, height, clip);
}

std::vector<QRect> Graphics::polygonPixels(std::span<const int32_t> list, const QRect& clip)
{
    return Rasteriser::polygon(list, clip);
}

std::vector<QRect> Graphics::outlinePixels(
    std::span<const int32_t> list, int32_t penWidth, int32_t penHeight, const QRect& clip)
{
    return Rasteriser::outline(list, penWidth, penHeight, clip);
}

// Finds where blendRects may write pixels directly. A result without an image sends it to the
// painter instead.
const Graphics::BlendTarget& Graphics::blendTarget()
{
    if (!mBlendTarget)
        mBlendTarget = std::make_unique<BlendTargetState>();
    BlendTargetState& state = *mBlendTarget;
    const auto blendable = [](const QImage& image) {
        return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    };
    if (!mBorrowed) {
        // For an image of our own this is worked out at each call, so a change of its size or
        // format is picked up. Plain ARGB32 is left out because the blends write premultiplied
        // values.
        state.target = {};
        if (mImage && !mImage->isNull() && blendable(*mImage)) {
            state.target.image = mImage;
            state.target.clip = { mImage->rect() };
            state.target.clipBottom = mImage->height() - 1;
        }
        return state.target;
    }
    // Straight into the paint event's image only where the painter would put a picture's pixels one to one:
    // a raster image reached by a whole-pixel offset, drawn at full opacity; the painter's clip and the
    // system clip (the part of the window being painted) still hold.
    QPainter& painter = *mBorrowed;
    const QTransform transform = painter.deviceTransform();
    const bool clipping = painter.hasClipping();
    // Only the transform and the clipping switch are compared; the opacity and the clip itself are
    // read when the target is worked out anew.
    if (state.known && transform == state.transform && clipping == state.clipping)
        return state.target;
    state.target = {};
    // The key is stored before the checks below, so a refusal is remembered too and an unsuitable
    // painter is not examined again for every blend.
    state.known = true;
    state.transform = transform;
    state.clipping = clipping;
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0)
        return state.target;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return state.target;
    auto* image = static_cast<QImage*>(device);
    if (image->isNull() || !blendable(*image))
        return state.target;
    // An offset of 10.5 would put each source pixel across two device pixels, which a direct write
    // cannot reproduce; scaling and rotation are ruled out likewise.
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx())
        || transform.dy() != std::round(transform.dy()))
        return state.target;
    const QPoint origin(int(transform.dx()), int(transform.dy()));
    QRegion clip = engine->systemClip();
    // An empty system clip means that Qt sets no limit, not that nothing may be painted, so the
    // whole image is allowed.
    clip = clip.isEmpty() ? QRegion(image->rect()) : clip & image->rect();
    // The painter gives its clip in its own coordinates; the offset moves it to image pixels.
    if (clipping)
        clip &= painter.clipRegion().translated(origin);
    state.target.image = image;
    state.target.origin = origin;
    // The rectangles of a region do not overlap, so blending through each of them in turn changes
    // no pixel twice.
    state.target.clip.assign(clip.begin(), clip.end());
    state.target.clipBottom = clip.boundingRect().bottom();
    return state.target;
}

// Each rectangle is cut against each clip rectangle and blended row by row. Overlapping input
// would be blended twice where it overlaps.
void Graphics::blendRects(std::span<const QRect> rects, QPoint offset, QRgb premultiplied)
{
    const uint32_t alpha = qAlpha(premultiplied);
    if (rects.empty() || alpha == 0)
        return;
    const BlendTarget& target = blendTarget();
    if (!target.image) {
        // A painter that scales, prints or fades: the picture's own way, a picture of the colour per rectangle.
        paint([&](QPainter& painter) {
            for (const QRect& rect : rects) {
                QImage tile(rect.size(), QImage::Format_ARGB32_Premultiplied);
                // An empty rectangle gives a null image and is passed over.
                if (tile.isNull())
                    continue;
                tile.fill(premultiplied);
                // Only the caller's offset is added here, since the painter applies its own
                // transform; the direct path below must add the origin itself.
                painter.drawImage(rect.topLeft() + offset, tile);
            }
        });
        return;
    }
    const uint32_t transparency = 255 - alpha;
    // The painter's own pointer to the pixels: the image is not detached behind its back.
    uchar* bits = mBorrowed ? const_cast<uchar*>(target.image->constBits()) : target.image->bits();
    const qsizetype stride = target.image->bytesPerLine();
    // From the caller's coordinates to image pixels: a left edge of 3 with an offset of 10 and an
    // origin of 5 lands in column 18.
    const int dx = offset.x() + target.origin.x(), dy = offset.y() + target.origin.y();
    for (const QRect& rect : rects) {
        const int x0 = rect.left() + dx, x1 = rect.right() + dx, y0 = rect.top() + dy, y1 = rect.bottom() + dy;
        // This may end the loop only because the rectangles come sorted by top row: all later ones
        // start at least as low. With unsorted input, visible ones would be lost.
        if (y0 > target.clipBottom)
            break;
        for (const QRect& allowed : target.clip) {
            const int left = std::max(x0, allowed.left()), right = std::min(x1, allowed.right());
            const int top = std::max(y0, allowed.top()), bottom = std::min(y1, allowed.bottom());
            if (left > right || top > bottom)
                continue;
            // QRect edges are inclusive, so columns 3 to 5 make three pixels.
            const int count = right - left + 1;
            for (int y = top; y <= bottom; ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y) + left;
                // An opaque colour leaves nothing of what was beneath, so it is stored as it is.
                if (alpha == 255)
                    std::fill_n(row, count, premultiplied);
                else
                    Rasteriser::blendRow(row, count, premultiplied, transparency);
            }
        }
    }
    // Direct writes bypass paint(), so the picture is told here; the fallback above has already
    // done so through paint().
    if (mPicture)
        mPicture->touch();
}
