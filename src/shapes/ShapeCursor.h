// The mouse cursor a shape asks for. Shapes sit below the canvas and the application, so they only state
// the wish; whoever shows cursors installs the handler that applies it.
#pragma once

#include <Qt>
#include <functional>

namespace ShapeCursor {

using Handler = std::function<void(Qt::CursorShape)>;

// Replaces the handler. With none installed (the state at start) requests are dropped.
void setHandler(Handler handler);

void request(Qt::CursorShape shape);

}
