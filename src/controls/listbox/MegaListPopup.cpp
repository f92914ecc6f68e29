// The option menu, through the dialog seam's pop-up menu.
#include "controls/listbox/MegaListPopup.h"

#include "controls/listbox/MegaListOptions.h"
#include "framework/Seams.h"

// Turns a column's option texts into menu entries in the same order, shows them at the pointer,
// and hands back either a valid index into the list or -1.
MegaListPopup::~MegaListPopup() = default;

int MegaListPopup::Choose(const MegaListOptions& options)
{
    QList<MenuEntry> entries;
    for (const QString& text : options.Options) {
        MenuEntry entry;
        entry.text = text;
        entries.append(entry);
    }
    const int chosen = Seams::dialogs().popupMenu(entries, Seams::input().pointerGlobalPos());
    return chosen >= 0 && chosen < options.Options.size() ? chosen : -1;
}
