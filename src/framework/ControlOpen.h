// The framework's "open" moment of a control: its first polish. Qt polishes a widget before it is first
// shown, and a hidden one from the event loop soon after it was made, which is when the framework would
// open it. Controls that declare an Open event raise it there, once.
#pragma once

#include <QEvent>

namespace ControlOpen {

// True for the first Polish event a control receives, false for every other event; `opened` is the
// control's own record that it has opened.
inline bool opensNow(const QEvent* event, bool& opened)
{
    if (opened || event->type() != QEvent::Polish)
        return false;
    opened = true;
    return true;
}

}
