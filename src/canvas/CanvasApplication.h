// What the drawing canvas asks of the application shell: the extensions of the two picture file types the
// application registers, "image" (the files the canvas takes as drops) and "images" (the filter of the
// background-picture open dialog). The application installs its answer at start-up as a
// `Service<CanvasApplication>`; tests install their own.
// Until one is installed no extension is known: no file drop is taken and the dialog lists every file.
// It also gives the crosshair cursor shown while a drawing tool is active; the platform's own crosshair
// stands in until the application installs its built-in one.
#pragma once

#include "framework/Services.h"

#include <QCursor>
#include <QStringList>
#include <memory>

class CanvasApplication {
public:
    virtual ~CanvasApplication();
    // Extensions without the dot, e.g. "png", "jpg"; compared without regard to case.
    virtual QStringList imageExtensions() const = 0;
    virtual QStringList imagesExtensions() const = 0;
    virtual QCursor crosshairCursor() const;

    // The one knowing no extension.
    static std::unique_ptr<CanvasApplication> makeDefault();
};
