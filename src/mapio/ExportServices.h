// The services above the map import and export that the export entry, the sheet and the preview use.
// The document window passes the application's; tests pass fakes. A missing service is skipped, except
// the revealer, whose missing form is the desktop's.
#pragma once

class FloatingWindows;
class CanvasInspector;
class PagePreview;
class PageRevealer;

struct ExportServices {
    FloatingWindows* floatingWindows = nullptr; // not owned
    CanvasInspector* inspector = nullptr; // not owned
    PagePreview* preview = nullptr; // not owned
    PageRevealer* revealer = nullptr; // not owned; nullptr means PageRevealer::desktop()
};
