// The Edit menu's undo texts: each key is "UndoGlobals.<name>", the English text its fallback.
#include "undo/UndoGlobals.h"

#include "core/LocalizedStrings.h"

#include <QCoreApplication>

namespace UndoGlobals {

// Looks up the undo and redo menu texts at each call. QT_TRANSLATE_NOOP only marks a key for
// translation and yields it unchanged. The keys and English texts also stand in kTexts, so change
// both together.
QString kCantUndoString()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kCantUndoString"), QStringLiteral("Can't Undo"));
}
QString kCantRedoString()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kCantRedoString"), QStringLiteral("Can't Redo"));
}
// The trailing space separates the prefix from the action's name, as in "Undo " + "Move" giving
// "Undo Move".
QString kUndoPrefixString()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kUndoPrefixString"), QStringLiteral("Undo "));
}
QString kRedoPrefixString()
{
    return LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kRedoPrefixString"), QStringLiteral("Redo "));
}

}
