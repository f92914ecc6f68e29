// What the application shell gives the drawing canvas: the extensions of the registered picture types
// "image" (drops) and "images" (the background-picture dialog), read from the file-type registry, and the
// built-in crosshair cursor. Also the application icon for the icon views, from the built-in pictures.
#pragma once

#include "canvas/CanvasApplication.h"
#include "controls/AppIconSource.h"

class ShellCanvasApplication final : public CanvasApplication {
public:
    QStringList imageExtensions() const override;
    QStringList imagesExtensions() const override;
    QCursor crosshairCursor() const override;

    // Installs it as the canvas's application services; the file types are registered by then.
    static void install();
};

class BuiltInAppIcon final : public AppIconSource {
public:
    std::shared_ptr<Picture> AppIcon() override;
    std::shared_ptr<Picture> AppIconMask() override;
};
