// The items that extend View > Zoom at run time. Each joins the "ViewZoomOption" array of the installed
// menu bar as its next member (one index higher, right after the highest member).
//
// The accessor of the same name (MenuItemAccessors.h) hides this class's name in plain expressions;
// qualified uses (ViewZoomOption::create()) still find the class.
#pragma once

#include "framework/MenuItem.h"

#include <QStringList>

class ViewZoomOption : public MenuItem {
    Q_OBJECT
public:
    // Name "ViewZoomOption", AutoEnable on, index 0, caption "25%", no shortcut; not yet in a menu.
    ViewZoomOption();

    // A new member installed in the menu bar, nothing when the bar has no member to join.
    static MenuItem* create();

    // The captions of indexes 0 to 10.
    static QStringList zoomCaptions();

    // Adds the members the menu lacks up to index 10, captioned "50%" ... "800%". The application does it
    // once when it opens; a second call adds nothing.
    static void CompleteZoomMenu();
};
