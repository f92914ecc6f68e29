// The canvas's application services as they answer before the application installs its own.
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

}

std::unique_ptr<CanvasApplication> CanvasApplication::makeDefault()
{
    return std::make_unique<NoApplication>();
}
