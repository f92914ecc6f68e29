// What the canvas and the map export ask of the shape inspector, the single floating window that shows the
// map's and a shape's properties. The application installs its inspector at start-up as a
// `Service<CanvasInspector>`; tests install fakes. It has no default: until one is installed `find()` gives
// nullptr and the commands that would open it do nothing with it.
#pragma once

#include "framework/Services.h"

#include <cstdint>
#include <memory>

class QWidget;
class sItem;

class CanvasInspector {
public:
    virtual ~CanvasInspector();
    // Each of these first creates and shows the inspector when it is not open.
    // Binds it to the document window and fills its Map tab from that window's canvas.
    virtual void SetOwner(QWidget* documentWindow) = 0;
    // Shows the shape's properties.
    virtual void LoadShape(const std::shared_ptr<sItem>& shape) = 0;
    // Makes a tab of its strip the active one ("Map" 0, "Effects" 1, "Behavior" 2), as a click would.
    virtual void SelectTab(int32_t index) = 0;
    // Writes an edit still waiting for its typing delay into the bound document now, so that whatever reads
    // or ends the document next sees it. Never opens the inspector.
    virtual void FlushPendingEdit() { }
    // True while an edit waits for its typing delay to be written into that document window.
    virtual bool HasPendingEdit(const QWidget* /*documentWindow*/) const { return false; }

    static constexpr int32_t kMapTab = 0;
    static constexpr int32_t kEffectsTab = 1;
    static constexpr int32_t kBehaviorTab = 2;
};
