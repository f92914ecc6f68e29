// Legacy key texts from Qt key events.
#include "framework/KeyText.h"

#include <QKeyEvent>

namespace KeyText {

// Picks the key text in three steps: named keys map to fixed codes whatever the modifiers, then
// printable text passes through, then an ASCII key code supplies the character. fromEvent feeds
// the event's key, modifiers and text through the same path.
QString fromKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    auto code = [](char16_t c) { return QString(QChar(c)); };
    switch (key) {
    case Qt::Key_Left:
        return code(LeftArrow);
    case Qt::Key_Right:
        return code(RightArrow);
    case Qt::Key_Up:
        return code(UpArrow);
    case Qt::Key_Down:
        return code(DownArrow);
    case Qt::Key_Backspace:
        return code(Backspace);
    case Qt::Key_Return:
        return code(Return);
    case Qt::Key_Enter:
        return code(Enter);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return code(Tab);
    case Qt::Key_Escape:
        return code(Escape);
    case Qt::Key_Delete:
        return code(Delete);
    case Qt::Key_Home:
        return code(Home);
    case Qt::Key_End:
        return code(End);
    case Qt::Key_PageUp:
        return code(PageUp);
    case Qt::Key_PageDown:
        return code(PageDown);
    default:
        break;
    }
    // With Ctrl the platform's text is a control character (or nothing); the key code carries the
    // character a Mac handler would have seen.
    const bool printableText = !text.isEmpty() && text.at(0).isPrint();
    if (printableText && !(modifiers & Qt::ControlModifier))
        return text;
    // Qt codes letters by their capitals, so Ctrl+S arrives as 0x53 and must be lowered to "s";
    // with Shift held it stays "S".
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        QChar c { char16_t(key) };
        if (c.isLetter() && !(modifiers & Qt::ShiftModifier))
            c = c.toLower();
        return QString(c);
    }
    // A Ctrl combination whose key code lies outside ASCII still gives its printable text; a
    // function key gives "".
    return printableText ? text : QString();
}

QString fromEvent(const QKeyEvent& event)
{
    return fromKey(event.key(), event.modifiers(), event.text());
}

}
