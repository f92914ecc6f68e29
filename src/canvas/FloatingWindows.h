// The one way the lower floors reach the program's floating tool windows, the shape inspector and the media
// browser: whether each is open, binding them to a document window, and putting them aside while a sheet
// shows. The application installs the real windows once at start-up as `Service<FloatingWindows>`; until
// then (and in tests that install nothing) neither window is open and every call does nothing.
#pragma once

#include "framework/Services.h"

#include <cstdint>
#include <memory>

class QWidget;
class sItem;

class FloatingWindows {
public:
    virtual ~FloatingWindows();

    static std::unique_ptr<FloatingWindows> makeDefault() { return std::make_unique<FloatingWindows>(); }

    // ---- The shape inspector
    // InspectorOpen: true from the inspector's Open handling to its Close; the document windows feed it only
    // then, so they never make one the user closed.
    virtual bool InspectorOpen() const { return false; }
    // Each of these three first makes and shows the inspector when it is not open.
    // Binds it to the document window and fills its Map tab from that window's canvas.
    virtual void SetOwner(QWidget* /*documentWindow*/) { }
    // Shows the shape's properties; nullptr empties and disables the shape fields.
    virtual void LoadShape(const std::shared_ptr<sItem>& /*shape*/) { }
    // Makes a tab of its strip the active one ("Map" 0, "Effects" 1, "Behavior" 2), as a click would.
    virtual void SelectTab(int32_t /*index*/) { }
    // Writes an edit still waiting for its typing delay into the bound document now, so that whatever reads
    // or ends the document next sees it. Never opens the inspector.
    virtual void FlushPendingEdit() { }
    // True while an edit waits for its typing delay to be written into that document window.
    virtual bool HasPendingEdit(const QWidget* /*documentWindow*/) const { return false; }

    static constexpr int32_t kMapTab = 0;
    static constexpr int32_t kEffectsTab = 1;
    static constexpr int32_t kBehaviorTab = 2;

    // ---- The media browser
    // MediaBrowserVisible: true from the moment the browser is shown and filled until it closes.
    virtual bool MediaBrowserVisible() const { return false; }
    // Makes the browser when needed, brings it to the front in album mode and fills its album list.
    virtual void showMediaBrowser() { }
    // Closes the browser (MediaBrowserVisible answers false afterwards).
    virtual void closeMediaBrowser() { }
    // The document window pictures chosen in the browser go to; nullptr for none.
    virtual void setMediaBrowserTarget(QWidget* /*documentWindow*/) { }

    // ---- Sheets
    // Hides every floating window that is shown, remembering which they were.
    virtual void hideAll() { }
    // Shows again the windows the last hideAll hid.
    virtual void showAll() { }
};
