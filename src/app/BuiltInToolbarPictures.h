// What the application shell gives the map window's tool bar: the built-in Web picture of its export
// item. Start-up installs it before the first window is made.
#pragma once

#include "docwindow/MainToolbar.h"

class BuiltInToolbarPictures final : public ToolbarPictures {
public:
    std::shared_ptr<Picture> Web() override;

    static void install();
};
