// One small custom picture shown inside a tab beside its caption, with the text the strip's picture
// events hand to the host.
#pragma once

#include "framework/Picture.h"

#include <QString>
#include <memory>

// Plain record. The tab draws Image; the strip only looks at Data (an empty Data makes the picture
// inert to presses); ImageDown and ImageOver travel to the host with the record.
class TabPicture {
public:
    std::shared_ptr<Picture> Image;
    QString Data;
    std::shared_ptr<Picture> ImageDown;
    std::shared_ptr<Picture> ImageOver;
};
