// The accessor of the inspector the application installs.
#include "canvas/CanvasInspector.h"

CanvasInspector::~CanvasInspector() = default;

namespace {

std::unique_ptr<CanvasInspector>& installed()
{
    static std::unique_ptr<CanvasInspector> inspector;
    return inspector;
}

}

CanvasInspector* CanvasInspector::current()
{
    return installed().get();
}

void CanvasInspector::install(std::unique_ptr<CanvasInspector> inspector)
{
    installed() = std::move(inspector);
}
