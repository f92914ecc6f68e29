// The floating windows as the inspector's floor can answer them (`FloatingWindows`): the shape inspector,
// and putting aside while a sheet shows every floating window that windows() lists. The program's own
// (app/AppFloatingWindows) adds the media browser, a floor beside this one.
#pragma once

#include "canvas/FloatingWindows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class InspectorFloatingWindows : public FloatingWindows {
public:
    bool InspectorOpen() const override;
    void SetOwner(QWidget* documentWindow) override;
    void LoadShape(const std::shared_ptr<sItem>& shape) override;
    void SelectTab(int32_t index) override;
    void FlushPendingEdit() override;
    bool HasPendingEdit(const QWidget* documentWindow) const override;

    void hideAll() override;
    void showAll() override;

protected:
    // The windows a sheet puts aside while they exist: here the inspector.
    virtual QList<QWidget*> windows() const;

private:
    QList<QPointer<QWidget>> mHiddenForSheet;
};
