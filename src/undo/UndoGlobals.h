// The Edit menu's undo texts, localized constants with the English text as fallback.
#pragma once

#include "core/LocalizedStrings.h"

#include <QString>

namespace UndoGlobals {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kCantUndoString"), "Can't Undo" },
    { QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kCantRedoString"), "Can't Redo" },
    { QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kUndoPrefixString"), "Undo " },
    { QT_TRANSLATE_NOOP("Plotweave", "UndoGlobals.kRedoPrefixString"), "Redo " },
};

using Text = LocalizedStrings::Text<kTexts>;

inline constexpr Text kCantUndoString { "UndoGlobals.kCantUndoString" };
inline constexpr Text kCantRedoString { "UndoGlobals.kCantRedoString" };
// Put before an action's menu text.
inline constexpr Text kUndoPrefixString { "UndoGlobals.kUndoPrefixString" };
inline constexpr Text kRedoPrefixString { "UndoGlobals.kRedoPrefixString" };

}
