// The framework's mouse has one button: a click starts with the press of a button while no other is
// held and ends when the last held button comes up. Presses and releases of further buttons in between
// belong to the same click.
#pragma once

#include <QMouseEvent>

namespace MouseClick {

inline bool starts(const QMouseEvent& event)
{
    return event.buttons() == event.button();
}
inline bool ends(const QMouseEvent& event)
{
    return event.buttons() == Qt::NoButton;
}

}
