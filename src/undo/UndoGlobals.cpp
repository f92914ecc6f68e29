// The Edit menu's undo texts, looked up under the "UndoGlobals" context.
#include "undo/UndoGlobals.h"

#include <QCoreApplication>

namespace UndoGlobals {

QString kCantUndoString()
{
    return QCoreApplication::translate("UndoGlobals", "Can't Undo");
}
QString kCantRedoString()
{
    return QCoreApplication::translate("UndoGlobals", "Can't Redo");
}
QString kUndoPrefixString()
{
    return QCoreApplication::translate("UndoGlobals", "Undo ");
}
QString kRedoPrefixString()
{
    return QCoreApplication::translate("UndoGlobals", "Redo ");
}

}
