// A button drawn at the right end of every row of a MegaListbox's button column. The list hands the same
// object back to its host when the button is clicked.
#pragma once

#include <QString>
#include <QVariant>

class cListButton {
public:
    // The text on the button; empty asks the host for one per row, "*nobutton*" draws no button.
    QString Caption;
    // Anything the host identifies the button by.
    QVariant Tag;
};
