// Shows a column's option list as a pop-up menu at the pointer and tells which option was chosen.
#pragma once

class MegaListOptions;

class MegaListPopup {
public:
    virtual ~MegaListPopup();
    // The index of the chosen option, -1 when the menu was dismissed.
    virtual int Choose(const MegaListOptions& options);
};
