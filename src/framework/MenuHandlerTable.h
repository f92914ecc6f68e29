// Menu handlers bound by item name: the application holds one table, every window that handles menu
// commands holds its own. Names are compared without regard to case ("FileOpen" handles "FileOPen").
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>

class MenuHandlerTable {
public:
    // A handler answers true when it handled the command; false lets the next table have it.
    using Handler = std::function<bool()>;
    // Handlers of an item array (several items sharing one name) receive the chosen member's index.
    using IndexedHandler = std::function<bool(int32_t index)>;

    // Binds the name; a second binding of the same name replaces the first.
    void AddMenuHandler(const QString& name, Handler handler);
    void AddMenuHandler(const QString& name, IndexedHandler handler);

    bool hasHandler(const QString& name) const;

    // Runs the handler bound to the name with the member's index (ignored by plain handlers). False when
    // none is bound or the handler answered false. The handler may destroy this table (a window closing
    // itself): it runs from a copy.
    bool invoke(const QString& name, int32_t index = -1) const;

    void clear() { mHandlers.clear(); }
    bool isEmpty() const { return mHandlers.isEmpty(); }

private:
    QHash<QString, IndexedHandler> mHandlers;
};
