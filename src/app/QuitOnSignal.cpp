// A signal handler may only write to a pipe; the event loop reads it and quits there.
#include "app/QuitOnSignal.h"

#include "docframe/MultipleDocumentApplication.h"
#include "framework/Logging.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends stay -1 until install() succeeds, which also marks whether it has run. The handler
// writes to end 0 and the notifier reads end 1; this works because a socket pair carries data both
// ways, whereas end 0 of a plain pipe() is for reading.
int gPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gPipe[0], &byte, 1);
}

}

namespace QuitOnSignal {

void install(QObject* owner)
{
    // A second call stops here, and so does a failed socketpair, leaving the signals' handling as
    // it was.
    if (gPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, gPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(gPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char byte = 0;
        // Takes the byte out, since the notifier would keep firing while it stays unread.
        [[maybe_unused]] const ssize_t read = ::read(gPipe[1], &byte, 1);
        qCDebug(lcApp) << "quit requested by a signal";
        if (MultipleDocumentApplication* app = MultipleDocumentApplication::current())
            app->Quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}
