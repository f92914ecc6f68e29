// The table of menu handlers by case-folded item name.
#include "framework/MenuHandlerTable.h"

// Keeps both handler forms in one hash under case-folded names, wrapping a plain handler in a
// lambda that drops the index, so invoke has a single call path.
void MenuHandlerTable::AddMenuHandler(const QString& name, Handler handler)
{
    if (!handler)
        return;
    mHandlers.insert(name.toCaseFolded(), [handler = std::move(handler)](int32_t) { return handler(); });
}

void MenuHandlerTable::AddMenuHandler(const QString& name, IndexedHandler handler)
{
    // An empty handler is ignored, which leaves an earlier binding of the name in place.
    if (!handler)
        return;
    mHandlers.insert(name.toCaseFolded(), std::move(handler));
}

bool MenuHandlerTable::hasHandler(const QString& name) const
{
    return mHandlers.contains(name.toCaseFolded());
}

bool MenuHandlerTable::invoke(const QString& name, int32_t index) const
{
    const auto found = mHandlers.constFind(name.toCaseFolded());
    if (found == mHandlers.constEnd())
        return false;
    const IndexedHandler handler = found.value();
    return handler(index);
}
