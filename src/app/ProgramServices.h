// The services the application gives the floors below it, installed at start-up before the first window:
// its identity (which names the preferences file), its facts for the About, report and feedback windows,
// the canvas's file types and cursor, the tip window for the map windows, the floating tool windows, and
// the page preview.
#pragma once

namespace ProgramServices {
void install();
}
