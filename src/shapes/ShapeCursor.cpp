// The handler that turns a shape's cursor wish into the cursor shown.
#include "shapes/ShapeCursor.h"

namespace ShapeCursor {

namespace {
    Handler& handler()
    {
        static Handler installed;
        return installed;
    }
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

void request(Qt::CursorShape shape)
{
    if (handler())
        handler()(shape);
}

}
