// Reading the built-in pictures and cursor from the program's compiled-in resources.
#include "app/BuiltInPictures.h"

#include "framework/Services.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace {

QString resourcePath(const char* kind, int32_t number)
{
    return QStringLiteral(":/plotweave/builtin/%1-%2.png").arg(QLatin1String(kind)).arg(number);
}

// Every built-in picture is a PNG. Reading it as one, with detection off, spares the first read a probe of
// every image plug-in installed, which loads each of them (a format named alone does not: Qt still asks
// the plug-ins before its own decoders).
QImage readPNG(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}

std::shared_ptr<Picture> BuiltInPictures::picture(int32_t number)
{
    auto& cache = Service<BuiltInPictureCache>::get().pictures;
    if (const auto found = cache.constFind(number); found != cache.constEnd())
        return found.value();
    const QString path = resourcePath("picture", number);
    if (!QFile::exists(path))
        return nullptr;
    std::shared_ptr<Picture> read = Picture::fromImage(readPNG(path));
    if (read)
        cache.insert(number, read);
    return read;
}

std::optional<QCursor> BuiltInPictures::cursor(int32_t number)
{
    const QPixmap pixmap = QPixmap::fromImage(readPNG(resourcePath("cursor", number)));
    if (pixmap.isNull())
        return std::nullopt;
    // The crosshair's lines cross at its centre.
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

std::shared_ptr<Picture> BuiltInPictures::arrow()
{
    return picture(168);
}
std::shared_ptr<Picture> BuiltInPictures::arrowmask()
{
    return picture(169);
}
std::shared_ptr<Picture> BuiltInPictures::AppIconMask()
{
    return picture(172);
}
std::shared_ptr<Picture> BuiltInPictures::AppIcon()
{
    return picture(173);
}
QIcon BuiltInPictures::WindowIcon()
{
    return QIcon(QPixmap::fromImage(readPNG(resourcePath("picture", 173))));
}
std::shared_ptr<Picture> BuiltInPictures::SearchTypeButtonPressedFill()
{
    return picture(175);
}
std::shared_ptr<Picture> BuiltInPictures::SearchTypeButtonPressedL()
{
    return picture(176);
}
std::shared_ptr<Picture> BuiltInPictures::SearchTypeButtonPressedR()
{
    return picture(177);
}
std::shared_ptr<Picture> BuiltInPictures::SearchTypeButtonRolloverFill()
{
    return picture(178);
}
std::shared_ptr<Picture> BuiltInPictures::SearchTypeButtonRolloverL()
{
    return picture(179);
}
std::shared_ptr<Picture> BuiltInPictures::SearchTypeButtonRolloverR()
{
    return picture(180);
}
std::shared_ptr<Picture> BuiltInPictures::Web()
{
    return picture(184);
}
std::optional<QCursor> BuiltInPictures::CrosshairCursor()
{
    return cursor(168);
}
