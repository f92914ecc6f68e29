// The option texts of one MegaListbox column, offered as a pop-up menu when a cell of it is clicked.
#pragma once

#include <QStringList>

class MegaListOptions {
public:
    QStringList Options; // in menu order
};
