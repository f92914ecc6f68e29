// The session's end (SIGTERM) and Ctrl+C in a terminal (SIGINT) quit the way File > Quit does: every window
// through its guard, then the preferences are stored. Installed once at start-up.
#pragma once

class QObject;

namespace QuitOnSignal {
void install(QObject* owner);
}
