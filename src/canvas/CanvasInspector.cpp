// The shape inspector's interface.
#include "canvas/CanvasInspector.h"

CanvasInspector::~CanvasInspector() = default;
