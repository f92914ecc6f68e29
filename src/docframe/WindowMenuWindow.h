// The document window's layer for the Window menu: it lists itself there when it opens, enables Minimize
// and Zoom, and zooms between its own frame and the available area of its screen.
#pragma once

#include "docframe/DocumentWindow.h"

#include <cstdint>

class WindowMenuWindow : public DocumentWindow {
    Q_OBJECT
public:
    explicit WindowMenuWindow(QWidget* parent = nullptr);

    bool _WindowMinimize_Action();
    bool _WindowZoom_Action();

    // Whether the window has a zoom box: Qt windows have one unless their flags leave it out.
    bool ZoomIcon() const;

    bool IsZoomed = false;
    int32_t OldWidth = 0;
    int32_t OldHeight = 0;
    int32_t OldLeft = 0;
    int32_t OldTop = 0;

protected:
    // Events for the layer below.
    virtual void WindowMenuEnableMenuItems();
    virtual void WindowMenuOpen();

private:
    void DocumentEnableMenuItems() final;
    void DocumentOpen() final;
};
