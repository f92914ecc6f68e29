// The Qt application that keeps exceptions out of Qt's event dispatch.
#include "framework/Application.h"

#include "framework/Logging.h"

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

// guard() tells only whether something was thrown, so the event's own result comes out through the
// captured local.
bool Application::notify(QObject* receiver, QEvent* event)
{
    // Stays false when a receiver throws, as the assignment is then never reached; Qt sees that
    // event as not handled.
    bool handled = false;
    guard([&] { handled = QApplication::notify(receiver, event); }, mUnhandled);
    return handled;
}

namespace {
void report(RuntimeException& e, const Application::UnhandledHandler& handler)
{
    if (!handler) {
        qCWarning(lcFramework) << "unhandled exception:" << e.Message() << e.trace();
        return;
    }
    // The handler itself must not throw back into Qt.
    try {
        handler(e);
    } catch (...) {
        qCWarning(lcFramework) << "the unhandled-exception handler threw";
    }
}
}

bool Application::guard(const std::function<void()>& fn, const UnhandledHandler& handler)
{
    // A RuntimeException is passed on as the very object thrown, with its trace; the two later
    // branches build one first, so the handler has a single type to deal with.
    try {
        fn();
        return true;
    } catch (RuntimeException& e) {
        report(e, handler);
    } catch (const std::exception& e) {
        RuntimeException wrapped(QString::fromLocal8Bit(e.what()));
        report(wrapped, handler);
    } catch (...) {
        RuntimeException wrapped(QStringLiteral("Unknown exception"));
        report(wrapped, handler);
    }
    return false;
}
