// The Edit menu's undo texts, localized constants with the English text as fallback.
#pragma once

#include <QString>

namespace UndoGlobals {

QString kCantUndoString(); // "Can't Undo"
QString kCantRedoString(); // "Can't Redo"
QString kUndoPrefixString(); // "Undo ", put before an action's menu text
QString kRedoPrefixString(); // "Redo "

}
