// A bitmap with an optional grey-level mask and its codecs.
#include "framework/Picture.h"

#include "framework/AtomicFile.h"
#include "framework/Graphics.h"
#include "framework/PixelLimit.h"
#include "framework/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// One bitmap may take at most 2 GiB: beyond that QImage's own arithmetic is at risk, and no map
// picture comes near it.
constexpr int64_t kMaxBitmapBytes = int64_t(1) << 31;

// Decoders may allocate this much (in MiB) for one picture: the largest picture we take at 8 bytes a pixel,
// the widest form Qt decodes into (16-bit channels), so Qt refuses nothing our own limit lets through and
// nothing much beyond it. Qt's default of 256 refuses large photos.
constexpr int kReadAllocationLimitMiB = int((PixelLimit::kMaxPixels * 8 + (1 << 20) - 1) >> 20);

bool sizeIsSane(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxBitmapBytes / 4 / height;
}

QImage newBitmap(int32_t width, int32_t height, QRgb fill)
{
    if (!sizeIsSane(width, height))
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(fill);
    return image;
}

// Splits an image with alpha into its colours (opaque RGB32) and a mask of 255 - alpha.
void splitAlpha(const QImage& source, QImage& colours, QImage& mask)
{
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    colours = newBitmap(argb.width(), argb.height(), 0xFFFFFFFF);
    mask = newBitmap(argb.width(), argb.height(), 0xFF000000);
    if (argb.isNull() || colours.isNull() || mask.isNull()) {
        colours = QImage();
        return;
    }
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(colours.scanLine(y));
        QRgb* grey = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            out[x] = in[x] | 0xFF000000;
            const int level = 255 - qAlpha(in[x]);
            grey[x] = qRgb(level, level, level);
        }
    }
}

// Reads with the format the content shows, unless the caller knows the format (the content was found to
// have it): then only that decoder is asked, and no image plug-in is loaded to probe the file.
enum class Format { FromContent, Given };
QImage readImage(QImageReader& reader, Format format = Format::FromContent)
{
    reader.setDecideFormatFromContent(format == Format::FromContent);
    reader.setAutoDetectImageFormat(format == Format::FromContent);
    // Process-wide in Qt: it also bounds pictures Qt decodes for us (drops, the clipboard).
    QImageReader::setAllocationLimit(kReadAllocationLimitMiB);
    // The header's size, before a byte is decoded: a small file may state a huge picture.
    const QSize size = reader.size();
    if (size.isValid() && (!PixelLimit::within(size) || !sizeIsSane(size.width(), size.height())))
        return QImage();
    QImage image = reader.read();
    if (!PixelLimit::within(image.size()))
        return QImage();
    return image;
}

bool isJpeg(const QByteArray& format)
{
    return format == "jpeg" || format == "jpg";
}

bool writeAtomically(const QString& path, const QImage& image, const QByteArray& format, int quality)
{
    if (image.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        return false;
    return AtomicFile::write(path, bytes);
}

}

Picture::Picture(PrivateTag, QImage bitmap)
    : mImage(std::move(bitmap))
{
    static std::atomic<uint64_t> lastSerial { 0 };
    mSerial = ++lastSerial;
}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::make(QImage bitmap, QImage mask)
{
    auto picture = std::make_shared<Picture>(PrivateTag {}, std::move(bitmap));
    if (!mask.isNull())
        picture->mMask = std::make_shared<Picture>(PrivateTag {}, std::move(mask));
    return picture;
}

std::shared_ptr<Picture> Picture::withAlphaMask(const QImage& image)
{
    if (image.isNull() || !sizeIsSane(image.width(), image.height()))
        return nullptr;
    QImage colours, mask;
    splitAlpha(image, colours, mask);
    if (colours.isNull())
        return nullptr;
    return make(std::move(colours), std::move(mask));
}

std::shared_ptr<Picture> Picture::NewPicture(int32_t width, int32_t height, int32_t depth)
{
    Q_UNUSED(depth);
    QImage bitmap = newBitmap(width, height, 0xFFFFFFFF);
    QImage mask = newBitmap(width, height, 0xFF000000);
    if (bitmap.isNull() || mask.isNull())
        return nullptr;
    return make(std::move(bitmap), std::move(mask));
}

std::shared_ptr<Picture> Picture::fromImage(const QImage& image)
{
    if (image.hasAlphaChannel())
        return withAlphaMask(image);
    if (image.isNull() || !sizeIsSane(image.width(), image.height()))
        return nullptr;
    QImage bitmap = image.convertToFormat(QImage::Format_RGB32);
    if (bitmap.isNull())
        return nullptr;
    return make(std::move(bitmap), QImage());
}

std::shared_ptr<Picture> Picture::fromDecoded(QImage decoded)
{
    if (decoded.isNull() || !sizeIsSane(decoded.width(), decoded.height()))
        return nullptr;
    if (decoded.hasAlphaChannel()) {
        QImage flat = newBitmap(decoded.width(), decoded.height(), 0xFFFFFFFF);
        if (flat.isNull())
            return nullptr;
        QPainter painter(&flat);
        painter.drawImage(0, 0, decoded);
        painter.end();
        decoded = std::move(flat);
    }
    return fromImage(decoded);
}

// Files are read through RegularFile: a pipe or a device named like a picture would block or never end.
std::shared_ptr<Picture> Picture::OpenAsPicture(const QString& path)
{
    const std::optional<QByteArray> bytes = RegularFile::read(path, RegularFile::kPictureLimit);
    return bytes ? FromFileBytes(*bytes) : nullptr;
}

std::shared_ptr<Picture> Picture::OpenAsPicture(const QString& path, const QByteArray& format)
{
    const std::optional<QByteArray> bytes = RegularFile::read(path, RegularFile::kPictureLimit);
    if (!bytes)
        return nullptr;
    QBuffer buffer;
    buffer.setData(*bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer, format);
    if (std::shared_ptr<Picture> read = fromDecoded(readImage(reader, Format::Given)))
        return read;
    return FromFileBytes(*bytes);
}

std::shared_ptr<Picture> Picture::OpenAsPictureWithMask(const QString& path)
{
    const std::optional<QByteArray> bytes = RegularFile::read(path, RegularFile::kPictureLimit);
    return bytes ? FromPNGBytesWithMask(*bytes) : nullptr;
}

std::shared_ptr<Picture> Picture::FromFileBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer);
    return fromDecoded(readImage(reader));
}

std::shared_ptr<Picture> Picture::FromPNGBytesWithMask(const QByteArray& bytes)
{
    // The content must be PNG whatever the name says; its signature tells without probing every decoder.
    if (!bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return nullptr;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&buffer, "png");
    return withAlphaMask(readImage(reader, Format::Given));
}

int32_t Picture::Width() const
{
    return mImage.width();
}

int32_t Picture::Height() const
{
    return mImage.height();
}

::Graphics& Picture::Graphics()
{
    if (!mGraphics)
        mGraphics.reset(new ::Graphics(*this));
    return *mGraphics;
}

std::shared_ptr<Picture> Picture::Mask()
{
    if (!mMask) {
        QImage mask = newBitmap(Width(), Height(), 0xFF000000);
        if (mask.isNull())
            return nullptr;
        mMask = std::make_shared<Picture>(PrivateTag {}, std::move(mask));
        lookChanged();
    }
    return mMask;
}

void Picture::setWhiteIsTransparent(bool on)
{
    if (on == mWhiteIsTransparent)
        return;
    mWhiteIsTransparent = on;
    lookChanged();
}

QImage Picture::composite(QImage::Format format) const
{
    QImage composite(mImage.size(), format);
    if (composite.isNull())
        return mImage;
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    const QImage* mask = mMask ? &mMask->mImage : nullptr;
    for (int y = 0; y < mImage.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(mImage.constScanLine(y));
        const QRgb* grey = mask ? reinterpret_cast<const QRgb*>(mask->constScanLine(y)) : nullptr;
        QRgb* out = reinterpret_cast<QRgb*>(composite.scanLine(y));
        for (int x = 0; x < mImage.width(); ++x) {
            int alpha = grey ? 255 - qGray(grey[x]) : 255;
            if (mWhiteIsTransparent && (in[x] & 0x00FFFFFF) == 0x00FFFFFF)
                alpha = 0;
            const QRgb pixel = (in[x] & 0x00FFFFFF) | (QRgb(alpha) << 24);
            out[x] = premultiplied ? qPremultiply(pixel) : pixel;
        }
    }
    return composite;
}

// Premultiplied, because that is what QPainter blends without converting the whole image at every draw.
QImage Picture::toImage() const
{
    if (!mMask && !mWhiteIsTransparent)
        return mImage;
    const uint64_t maskVersion = mMask ? mMask->mVersion : 0;
    if (mCompositeValid && mCompositeVersion == mVersion && mCompositeMaskVersion == maskVersion)
        return mComposite;
    mComposite = composite(QImage::Format_ARGB32_Premultiplied);
    mCompositeVersion = mVersion;
    mCompositeMaskVersion = maskVersion;
    mCompositeValid = true;
    return mComposite;
}

// Files get the colours as they are: premultiplying would lose them where the picture is nearly transparent.
QImage Picture::fileImage() const
{
    if (!mMask && !mWhiteIsTransparent)
        return mImage;
    return composite(QImage::Format_ARGB32);
}

QByteArray Picture::ToFileBytes(const QString& compressor, int32_t quality) const
{
    const QByteArray format = compressor.trimmed().toLower().toLatin1();
    if (format.isEmpty())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter writer(&buffer, format);
    // The callers' scale runs to 1024; Qt's to 100.
    const int32_t clamped = std::clamp(quality, 0, 1024);
    writer.setQuality(int((clamped * 100 + 512) / 1024));
    if (!writer.write(isJpeg(format) ? mImage : fileImage()))
        return QByteArray();
    buffer.close();
    return bytes;
}

bool Picture::SavePNG(const QString& path) const
{
    return writeAtomically(path, fileImage(), "png", -1);
}

bool Picture::SaveAsJPEG(const QString& path, int32_t quality) const
{
    return writeAtomically(path, mImage, "jpeg", std::clamp(quality, 0, 100));
}
