// The mouse cursor a shape asks for. Shapes sit below the canvas and the application, so they only state
// the wish; whoever shows cursors installs the handler that applies it as a `Service<ShapeCursor::Handler>`.
#pragma once

#include "framework/Services.h"

#include <Qt>

namespace ShapeCursor {

class Handler {
public:
    virtual ~Handler();
    virtual void apply(Qt::CursorShape shape) = 0;
};

// Hands the wish to the installed handler. With none installed (the state at start) requests are dropped.
void request(Qt::CursorShape shape);

}
