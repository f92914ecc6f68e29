// The Qt application with one guard: no exception unwinds through Qt's event dispatch. An exception
// that escapes an event handler is handed to the unhandled-exception handler, and the program goes on.
#pragma once

#include "framework/RuntimeException.h"

#include <QApplication>
#include <functional>

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Called with the exception that reached the event loop; a foreign exception arrives wrapped in a
    // RuntimeException carrying its message. Without a handler the exception is logged and dropped.
    using UnhandledHandler = std::function<void(RuntimeException&)>;
    void setUnhandledExceptionHandler(UnhandledHandler handler) { mUnhandled = std::move(handler); }

    // Runs fn as an event handler runs: whatever it throws goes to the handler (or the log), never
    // further. Returns false when fn threw.
    static bool guard(const std::function<void()>& fn, const UnhandledHandler& handler);

private:
    UnhandledHandler mUnhandled;
};
