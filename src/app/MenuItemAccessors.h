// The application side's menu-item accessors: each finds its item by name anywhere in the installed
// menu bar (case ignored) and answers nothing when the bar holds no such item. The three application-menu
// items come back as their item classes; an item of that name of another class throws
// IllegalCastException.
#pragma once

#include "framework/MenuItem.h"

#include <cstdint>

AppleMenuItem* HelpAbout();
MenuItem* WindowMenu();
MenuItem* WindowShowMediaBrowser();
MenuItem* WindowBringAllToFront();
MenuItem* WindowZoom();
MenuItem* WindowMInimize();
// The member of View > Zoom with that index.
MenuItem* ViewZoomOption(int32_t index);
PrefsMenuItem* EditPreferences();
MenuItem* EditSelectAll();
MenuItem* EditPaste();
MenuItem* EditCopy();
MenuItem* EditCut();
MenuItem* EditRedo();
MenuItem* EditUndo();
QuitMenuItem* FileQuit();
MenuItem* FilePrint();
MenuItem* FilePageSetup();
MenuItem* FileRevertToSaved();
MenuItem* FileSaveAs();
MenuItem* FileSave();
MenuItem* FileClose();
MenuItem* FileOpenRecent();
MenuItem* FileOPen();
MenuItem* FileNew();
