// Turns a Qt key event into the one-character key text the editor's key handlers take: arrows as the
// character codes 28 to 31, Backspace 8, Return 13 and so on, and the plain character for a key pressed
// with Command (Ctrl), so "Ctrl+=" reads "=".
#pragma once

#include <QString>

class QKeyEvent;

namespace KeyText {

enum Code : char16_t {
    Home = 1,
    Enter = 3,
    End = 4,
    Backspace = 8,
    Tab = 9,
    PageUp = 11,
    PageDown = 12,
    Return = 13,
    Escape = 27,
    LeftArrow = 28,
    RightArrow = 29,
    UpArrow = 30,
    DownArrow = 31,
    Delete = 127,
};

// The key text of the event; "" for a key that has none (a lone modifier, a function key).
QString fromEvent(const QKeyEvent& event);

// The key text of a Qt key code with the given modifiers, for tests and shortcuts.
QString fromKey(int key, Qt::KeyboardModifiers modifiers, const QString& text = QString());

}
