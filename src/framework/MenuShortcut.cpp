// Reading the menu shortcut notation into a QKeySequence.
#include "framework/MenuShortcut.h"

namespace {

// The modifier a word names, or 0 when the word is no modifier.
Qt::KeyboardModifiers modifierOf(const QString& word)
{
    const QString w = word.toCaseFolded();
    if (w == u"cmd" || w == u"command")
        return Qt::ControlModifier;
    if (w == u"option" || w == u"opt" || w == u"alt")
        return Qt::AltModifier;
    if (w == u"shift")
        return Qt::ShiftModifier;
    if (w == u"ctrl" || w == u"control")
        return Qt::MetaModifier;
    return Qt::NoModifier;
}

int keyOf(const QString& text)
{
    if (text.size() == 1) {
        // Qt's key codes for printable Latin-1 characters are their upper-case code points.
        const QChar c = text.at(0).toUpper();
        if (c.unicode() < 0x20 || c.isSpace())
            return 0;
        return c.unicode();
    }
    const QKeySequence named = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (named.count() != 1 || named[0].keyboardModifiers() != Qt::NoModifier || named[0].key() == Qt::Key_unknown)
        return 0;
    return named[0].key();
}

}

QKeySequence MenuShortcut::toKeySequence(const QString& notation)
{
    QString rest = notation.trimmed();
    Qt::KeyboardModifiers modifiers;
    // Peel modifier words off the front; whatever follows the last separator is the key, so "Cmd++"
    // and "Cmd+-" name the plus and minus keys.
    for (;;) {
        const qsizetype separator = [&] {
            for (qsizetype i = 1; i < rest.size(); ++i)
                if (rest.at(i) == u'+' || rest.at(i) == u'-')
                    return i;
            return qsizetype(-1);
        }();
        if (separator < 0)
            break;
        const Qt::KeyboardModifiers modifier = modifierOf(rest.left(separator));
        if (modifier == Qt::NoModifier)
            break;
        modifiers |= modifier;
        rest = rest.mid(separator + 1);
    }
    if (rest.isEmpty())
        return {};
    const int key = keyOf(rest);
    if (key == 0)
        return {};
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
