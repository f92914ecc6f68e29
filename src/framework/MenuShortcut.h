// The menu bar's shortcut notation ("Cmd+Shift+S", "command-option-T") as a Qt key sequence. Command is
// Ctrl and Option is Alt on this platform; Shift stays; the Mac Control key (rarely used) becomes Meta.
#pragma once

#include <QKeySequence>
#include <QString>

namespace MenuShortcut {

// The key sequence of the notation: modifier words joined to the key by "+" or "-", words compared
// without regard to case. An empty or unreadable notation gives an empty sequence.
QKeySequence toKeySequence(const QString& notation);

}
