// What the application asks of the floating inspector beyond what the canvas asks (CanvasInspector):
// whether it is open (the application-wide InspectorOpen) and its window, so a sheet can put it aside.
// The default is the inspector itself; tests install recording ones.
#pragma once

#include <memory>

class QWidget;

class InspectorLink {
public:
    virtual ~InspectorLink();

    virtual bool InspectorOpen() const = 0;
    // The inspector's window while it exists, else nullptr.
    virtual QWidget* window() const = 0;

    static std::unique_ptr<InspectorLink> makeDefault();
};
