// One entry of File > Open Recent: its file's name; choosing it opens (or brings forward) the file, and it
// takes itself out of the menu at the first enabling after its file has gone.
#pragma once

#include "framework/MenuItem.h"

#include <QFileInfo>

class RecentMenuItem : public MenuItem {
    Q_OBJECT
public:
    explicit RecentMenuItem(const QFileInfo& file);

    QFileInfo File() const { return pFile; }

    void EnableMenu() override;
    bool Action() override;
    bool hasOwnAction() const override { return true; }

private:
    QFileInfo pFile;
};
