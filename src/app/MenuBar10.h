// The application's one menu bar: File, Edit, Tools, View, Window and Help with every item, built once on
// its first request and installed as the menu model every document window shows. It only defines the
// menus; handlers bound by item name and the enabling layers decide what the items do.
#pragma once

#include "framework/MenuModel.h"

class MenuBar10 : public MenuModel {
    Q_OBJECT
public:
    MenuBar10();

    // The shared instance: the installed menu model when it is this bar, else a new bar installed now.
    static MenuBar10& instance();

private:
    void Untitled0(); // File
    void Untitled2(); // Edit
    void Untitled3(); // Tools
    void Untitled4(); // View
    void Untitled5(); // Window
    void Untitled6(); // Help
};
