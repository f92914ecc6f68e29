// The accessor of the canvas's application services, with the answer given before the application
// installs its own.
#include "canvas/CanvasApplication.h"

CanvasApplication::~CanvasApplication() = default;

QCursor CanvasApplication::crosshairCursor() const
{
    return QCursor(Qt::CrossCursor);
}

namespace {

class NoApplication final : public CanvasApplication {
public:
    QStringList imageExtensions() const override { return {}; }
    QStringList imagesExtensions() const override { return {}; }
};

std::unique_ptr<CanvasApplication>& installed()
{
    static std::unique_ptr<CanvasApplication> application = std::make_unique<NoApplication>();
    return application;
}

}

const CanvasApplication& CanvasApplication::current()
{
    return *installed();
}

void CanvasApplication::install(std::unique_ptr<CanvasApplication> application)
{
    installed() = application ? std::move(application) : std::make_unique<NoApplication>();
}
