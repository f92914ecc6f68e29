// A bitmap with an optional grey-level mask, the one picture type shapes, wells, resources and the
// project file share; also its codecs (image files, PNG with alpha, JPEG bytes).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class Graphics;

// Pictures are held by std::shared_ptr because identity matters: a shape, a well and a cache may hold
// the same picture, and drawing into it through one holder shows in all of them.
//
// The bitmap is always 32-bit RGB. The mask is a picture of the same size whose grey level per pixel
// (the pixel's qGray) gives the transparency: 0 (black) opaque, 255 (white) fully transparent, the
// levels between partly transparent with opacity (255 - level) / 255. A mask's own mask plays no part.
//
// Initial pixels: a new picture is white, a new mask black (opaque), so adding a mask to a picture
// changes nothing until something is drawn into the mask.
class Picture {
    struct PrivateTag { };

public:
    Picture(PrivateTag, QImage bitmap);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // A new white picture with an opaque mask, or nullptr when the size is zero, negative or too large
    // to allocate. The depth is accepted for the callers' sake; the bitmap is 32-bit whatever it says.
    static std::shared_ptr<Picture> NewPicture(int32_t width, int32_t height, int32_t depth = 32);

    // A picture holding a copy of the image. An image with an alpha channel gives a mask of
    // 255 - alpha; an opaque one gives a picture without mask. A null image gives nullptr.
    static std::shared_ptr<Picture> fromImage(const QImage& image);

    // Reads any image file Qt can decode (JPEG, PNG, GIF, BMP, TIFF...), recognised by its content.
    // The result has no mask: transparent parts of the file are laid on white. nullptr when unreadable.
    static std::shared_ptr<Picture> OpenAsPicture(const QString& path);
    // Like OpenAsPicture for a file whose format is known ("png", "gif", "tiff"): only that decoder is asked,
    // so no image plug-in is loaded to probe it. A file not of that format is read as OpenAsPicture reads it.
    static std::shared_ptr<Picture> OpenAsPicture(const QString& path, const QByteArray& format);

    // Reads a PNG file with its alpha channel as the mask (mask = 255 - alpha; a PNG without alpha
    // gives an opaque mask). No gamma correction is applied. nullptr when the file is not a readable PNG.
    static std::shared_ptr<Picture> OpenAsPictureWithMask(const QString& path);

    // Decodes the bytes of an image file in any format Qt reads, like OpenAsPicture. nullptr when the
    // bytes are not a picture.
    static std::shared_ptr<Picture> FromFileBytes(const QByteArray& bytes);
    // Decodes the bytes of a PNG file like OpenAsPictureWithMask. nullptr when they are not a readable PNG.
    static std::shared_ptr<Picture> FromPNGBytesWithMask(const QByteArray& bytes);

    int32_t Width() const;
    int32_t Height() const;

    // The graphics that draws into this picture; the same object, with its colour and pen, every call.
    ::Graphics& Graphics();

    // The mask picture, drawn into through its own Graphics(). A picture without mask gets an opaque
    // one here, so asking never changes how the picture looks (nullptr only when memory runs out).
    std::shared_ptr<Picture> Mask();
    bool hasMask() const { return mMask != nullptr; }
    // The mask when the picture has one, else null; never makes one.
    const Picture* existingMask() const { return mMask.get(); }

    // When set, pure white pixels (255, 255, 255) are drawn as fully transparent besides the mask.
    bool whiteIsTransparent() const { return mWhiteIsTransparent; }
    void setWhiteIsTransparent(bool on);

    // The bitmap without its mask.
    const QImage& image() const { return mImage; }

    // The picture as Qt paints it: alpha = 255 - mask, premultiplied (format ARGB32_Premultiplied); the
    // opaque bitmap itself when there is neither a mask nor white transparency. Cached until the picture or
    // its mask is drawn into.
    QImage toImage() const;

    // Changes whenever the picture is drawn into, so a copy of it can tell that it is out of date.
    uint64_t version() const { return mVersion; }

    // The bytes of the image file the bitmap was read from, kept by a reader that wants to write the same file
    // again without a new, lossy, encoding; empty when none were kept and once the bitmap has been drawn into.
    const QByteArray& sourceFileBytes() const { return mSourceFileBytes; }
    void setSourceFileBytes(QByteArray bytes) { mSourceFileBytes = std::move(bytes); }
    // Unique to this picture among all made in the process (never 0), so that a picture can be recognised
    // after it is gone without keeping it: another picture may come to live at its address.
    uint64_t serial() const { return mSerial; }

    // The bytes of an image file in the named format ("JPEG", "PNG", ...), empty on failure. The quality
    // runs from 0 to 1024 (1024 is the best). A format without alpha, such as JPEG, drops the mask;
    // callers that need it store Mask() separately.
    QByteArray ToFileBytes(const QString& compressor, int32_t quality) const;

    // Writes the picture as a PNG file whose alpha is 255 - mask. The file is replaced as a whole or
    // left as it was. False on failure.
    bool SavePNG(const QString& path) const;

    // Writes the bitmap as a JPEG file, quality 0 to 100 (the export dialog's scale); the mask is lost.
    // The file is replaced as a whole or left as it was. False on failure.
    bool SaveAsJPEG(const QString& path, int32_t quality) const;

private:
    friend class Graphics;
    static std::shared_ptr<Picture> make(QImage bitmap, QImage mask);
    static std::shared_ptr<Picture> withAlphaMask(const QImage& image);
    static std::shared_ptr<Picture> fromDecoded(QImage decoded);
    // The bitmap with alpha = 255 - mask in the given format (ARGB32 or ARGB32_Premultiplied).
    QImage composite(QImage::Format format) const;
    // The picture as files store it: alpha = 255 - mask, colours not premultiplied; not cached.
    QImage fileImage() const;
    // The bitmap was drawn into: it no longer is what the file it was read from holds.
    void touch()
    {
        ++mVersion;
        mSourceFileBytes = QByteArray();
    }
    // The look changed but not the bitmap (a mask added, white made transparent).
    void lookChanged() { ++mVersion; }

    QImage mImage;
    std::shared_ptr<Picture> mMask;
    std::unique_ptr<::Graphics> mGraphics;
    bool mWhiteIsTransparent = false;
    uint64_t mVersion = 0;
    uint64_t mSerial;
    QByteArray mSourceFileBytes;

    mutable QImage mComposite;
    mutable uint64_t mCompositeVersion = 0;
    mutable uint64_t mCompositeMaskVersion = 0;
    mutable bool mCompositeValid = false;
};
