// The canvas's application services answered from the file-type registry and the built-in pictures.
#include "app/ShellCanvasApplication.h"

#include "app/BuiltInPictures.h"
#include "app/FileTypeRegistry.h"
#include "framework/Services.h"

// The extension lists are asked of the file-type registry on each call, so types registered after
// install() are seen too. The cursor and icons come from the built-in pictures, with the base
// class's cursor as the fallback. BuiltInAppIcon holds no picture itself and passes each request
// on.
QStringList ShellCanvasApplication::imageExtensions() const
{
    return Service<FileTypeRegistry>::get().extensionsOf(QStringLiteral("image"));
}

QStringList ShellCanvasApplication::imagesExtensions() const
{
    return Service<FileTypeRegistry>::get().extensionsOf(QStringLiteral("images"));
}

QCursor ShellCanvasApplication::crosshairCursor() const
{
    // An empty optional means there is no built-in crosshair; the base class's cursor then keeps
    // the canvas supplied with one.
    if (std::optional<QCursor> crosshair = BuiltInPictures::CrosshairCursor())
        return *crosshair;
    return CanvasApplication::crosshairCursor();
}

void ShellCanvasApplication::install()
{
    Service<CanvasApplication>::install(std::make_unique<ShellCanvasApplication>());
}

std::shared_ptr<Picture> BuiltInAppIcon::AppIcon()
{
    return BuiltInPictures::AppIcon();
}

std::shared_ptr<Picture> BuiltInAppIcon::AppIconMask()
{
    return BuiltInPictures::AppIconMask();
}
