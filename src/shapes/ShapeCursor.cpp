// The handler that turns a shape's cursor wish into the cursor shown.
#include "shapes/ShapeCursor.h"

namespace ShapeCursor {

Handler::~Handler() = default;

void request(Qt::CursorShape shape)
{
    if (Handler* handler = Service<Handler>::find())
        handler->apply(shape);
}

}
