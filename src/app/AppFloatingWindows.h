// The program's floating tool windows as the lower floors see them (`FloatingWindows`): the shape inspector
// and the media browser, installed once at start-up. It also puts them aside while a sheet shows.
#pragma once

#include "canvas/FloatingWindows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class AppFloatingWindows : public FloatingWindows {
public:
    // Installs the real windows as `Service<FloatingWindows>`.
    static void install();

    bool InspectorOpen() const override;
    void SetOwner(QWidget* documentWindow) override;
    void LoadShape(const std::shared_ptr<sItem>& shape) override;
    void SelectTab(int32_t index) override;
    void FlushPendingEdit() override;
    bool HasPendingEdit(const QWidget* documentWindow) const override;

    bool MediaBrowserVisible() const override;
    void showMediaBrowser() override;
    void closeMediaBrowser() override;
    void setMediaBrowserTarget(QWidget* documentWindow) override;

    void hideAll() override;
    void showAll() override;

protected:
    // The windows a sheet puts aside while they exist: the inspector and the media browser.
    virtual QList<QWidget*> windows() const;

private:
    QList<QPointer<QWidget>> mHiddenForSheet;
};
