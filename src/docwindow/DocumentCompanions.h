// What a map document window asks of the floating windows that work on the front document: whether the
// inspector and the media browser are open, and the media browser's target window. The application
// installs the real answers; until then neither window is open. The inspector itself is reached through
// CanvasInspector.
#pragma once

#include <memory>

class QWidget;

class DocumentCompanions {
public:
    virtual ~DocumentCompanions() = default;

    virtual bool InspectorIsOpen() const = 0;
    virtual bool MediaBrowserIsOpen() const = 0;
    // The document window pictures chosen in the media browser go to; nullptr for none.
    virtual void setMediaBrowserTarget(QWidget* documentWindow) = 0;
    // Closes the media browser window (MediaBrowserIsOpen answers false afterwards).
    virtual void closeMediaBrowser() = 0;

    static std::unique_ptr<DocumentCompanions> makeDefault();
};
