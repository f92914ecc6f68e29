// Every scope's table of localized texts, so that tests check the keys and English texts where they are
// kept instead of restating them.
#pragma once

#include "canvas/CanvasStrings.h"
#include "canvas/DrawingCanvas.h"
#include "core/FileCommands.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/NetworkErrorText.h"
#include "core/kCommonStrings.h"
#include "docframe/ShowToolbarMenuItem.h"
#include "feedback/WNDSubmit.h"
#include "media/MediaBrowser.h"
#include "undo/UndoGlobals.h"
#include "update/CheckVersionStrings.h"

#include <span>
#include <vector>

namespace TestSupport {

struct TextTable {
    const char* scope; // every key of the table is "<scope>.<name>"
    std::span<const LocalizedStrings::Entry> entries;
};

inline const std::vector<TextTable>& textTables()
{
    static const std::vector<TextTable> tables {
        { "kCommonStrings", kCommonStrings::kTexts },
        { "Localization", Localization::kTexts },
        { "FileCommands", FileCommands::kTexts },
        { "MDGlobals", MDGlobals::kTexts },
        { "NetworkErrorText", NetworkErrorText::kTexts },
        { "UndoGlobals", UndoGlobals::kTexts },
        { "CanvasStrings", CanvasStrings::kTexts },
        { "DrawingCanvas", DrawingCanvas::kTexts },
        { "ShowToolbarMenuItem", ShowToolbarMenuItem::kTexts },
        { "MediaBrowser", MediaBrowser::kTexts },
        { "CheckVersionStrings", CheckVersionStrings::kTexts },
        { "WNDSubmit", WNDSubmit::kTexts },
    };
    return tables;
}

}
