// What the rest of the program uses of the media browser: the application-wide "shown" flag, the Window
// menu's show/hide command and caption, and the target document window the document windows set on
// activation (the browser side of the application's FloatingWindows).
#pragma once

#include "core/LocalizedStrings.h"

#include <QString>
#include <memory>

class QWidget;

namespace MediaBrowser {

// Each text's key and its English text.
inline constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "MediaBrowser.kShowMediaBrowser"), "Show Media Browser" },
    { QT_TRANSLATE_NOOP("Plotweave", "MediaBrowser.kHideMediaBrowser"), "Hide Media Browser" },
};

using Text = LocalizedStrings::Text<kTexts>;

// MediaBrowserVisible: false at launch, true while the browser is shown.
bool IsVisible();
void setVisible(bool visible);

// Window > Show/Hide Media Browser: closes the browser when it is shown, else shows and fills it.
void ShowMediaBrowser();
void Show();
void Hide();
// "Hide Media Browser" while the browser is shown, else "Show Media Browser".
QString MenuCaption();
inline constexpr Text kShowMediaBrowser { "MediaBrowser.kShowMediaBrowser" };
inline constexpr Text kHideMediaBrowser { "MediaBrowser.kHideMediaBrowser" };

// The document window that double-clicked pictures go to (nullptr clears it); ignored while no browser is
// open. Anything but a map document window clears the target.
void setTarget(QWidget* documentWindow);

}

// The browser's process-wide state beside its window (which SingleWindows holds): the shown flag.
class MediaBrowserState {
public:
    static std::unique_ptr<MediaBrowserState> makeDefault() { return std::make_unique<MediaBrowserState>(); }
    bool visible = false;
};
