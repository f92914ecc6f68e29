// What a window that takes part in menu commands offers the menu model: its handler table and its
// enabling layer. A document window implements it; so may a tool window that handles some items itself
// (the inspector's Cut, Copy and Paste).
#pragma once

#include "framework/MenuHandlerTable.h"

class MenuWindow {
public:
    virtual ~MenuWindow();

    // The window's handlers, bound when the window is created; they end with the window.
    virtual MenuHandlerTable& menuHandlers() = 0;

    // The window's part of every enabling pass, its whole class chain (base layer first).
    virtual void enableMenuItems() { }
};
