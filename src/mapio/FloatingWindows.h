// What a sheet needs of the application's floating tool windows (the inspector among them): they step
// aside while the sheet shows and come back when it closes. The application installs it as a
// `Service<FloatingWindows>`; tests fake it. Without one there is nothing to hide.
#pragma once

#include "framework/Services.h"

class FloatingWindows {
public:
    virtual ~FloatingWindows() = default;
    // Hides every floating window that is shown, remembering which they were.
    virtual void hideAll() = 0;
    // Shows again the windows the last hideAll hid.
    virtual void showAll() = 0;
};
