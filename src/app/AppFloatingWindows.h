// The program's floating tool windows as the lower floors see them (`FloatingWindows`): the shape inspector
// (InspectorFloatingWindows) and the media browser, installed once at start-up. A sheet puts both aside.
#pragma once

#include "inspector/InspectorFloatingWindows.h"

class AppFloatingWindows : public InspectorFloatingWindows {
public:
    // Installs the real windows as `Service<FloatingWindows>`.
    static void install();

    bool MediaBrowserVisible() const override;
    void showMediaBrowser() override;
    void closeMediaBrowser() override;
    void setMediaBrowserTarget(QWidget* documentWindow) override;

protected:
    // The inspector and the media browser.
    QList<QWidget*> windows() const override;
};
