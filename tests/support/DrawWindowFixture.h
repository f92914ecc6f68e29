// Document window tests: recording stand-ins for the inspector, the floating windows' state and the tip
// window, all writing to one call log, and a fresh map window shown on the offscreen screen.
#pragma once

#include "canvas/DrawingCanvas.h"
#include "canvas/FloatingWindows.h"
#include "controls/GradientCanvas.h"
#include "core/Preferences.h"
#include "docframe/DocumentWindowTracker.h"
#include "docwindow/TipDisplay.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/Picture.h"
#include "framework/Services.h"
#include "shapes/sItem.h"
#include "shapes/sRectangle.h"
#include "support/CanvasTestWindow.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QStringList>
#include <QTest>

namespace TestSupport {

// One line per call: "SetOwner(Map 1)", "LoadShape(Rectangle 1)", "LoadShape(nil)", "MediaTarget(Map 2)",
// "ShowTip(1,1)".
class DrawWindowLog {
public:
    QStringList calls;
    bool inspectorOpen = false;
    bool mediaBrowserOpen = false;
};

// The inspector and the media browser as the log records them; "open" as the log says.
class RecordingFloatingWindows final : public FloatingWindows {
public:
    explicit RecordingFloatingWindows(DrawWindowLog& log)
        : mLog(log)
    {
    }
    void SetOwner(QWidget* documentWindow) override { mLog.calls << "SetOwner(" + documentWindow->objectName() + ")"; }
    void LoadShape(const std::shared_ptr<sItem>& shape) override
    {
        mLog.calls << "LoadShape(" + (shape ? shape->Name : QStringLiteral("nil")) + ")";
    }
    void SelectTab(int32_t index) override { mLog.calls << QStringLiteral("SelectTab(%1)").arg(index); }
    bool InspectorOpen() const override { return mLog.inspectorOpen; }
    bool MediaBrowserVisible() const override { return mLog.mediaBrowserOpen; }
    void setMediaBrowserTarget(QWidget* window) override
    {
        mLog.calls << "MediaTarget(" + (window ? window->objectName() : QStringLiteral("nil")) + ")";
    }
    void closeMediaBrowser() override
    {
        mLog.calls << QStringLiteral("CloseMediaBrowser");
        mLog.mediaBrowserOpen = false;
    }

private:
    DrawWindowLog& mLog;
};

class RecordingTips final : public TipDisplay {
public:
    explicit RecordingTips(DrawWindowLog& log)
        : mLog(log)
    {
    }
    void ShowTip(int32_t number, int32_t icon, const QString&) override
    {
        mLog.calls << QStringLiteral("ShowTip(%1,%2)").arg(number).arg(icon);
    }

private:
    DrawWindowLog& mLog;
};

// Installs the stand-ins writing to the log (and the canvas's application services).
inline void installDrawWindowStandIns(DrawWindowLog& log)
{
    installCanvasApplication();
    Service<FloatingWindows>::install(std::make_unique<RecordingFloatingWindows>(log));
    Service<TipDisplay>::install(std::make_unique<RecordingTips>(log));
}

// A new map window, named for the log, shown and opened (its tool strip filled).
inline WNDDrawWindow* newShownWindow(const QString& name = QStringLiteral("Map 1"))
{
    auto* window = new WNDDrawWindow;
    window->setObjectName(name);
    window->Constructor();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the map window was not shown");
    QCoreApplication::processEvents();
    return window;
}

// Gives the window's map a background picture of that size, then clears the undo stack and the mark it left.
inline void giveMapPicture(WNDDrawWindow& window, const QSize& size = QSize(1000, 800))
{
    window.canvas()->SetBackDrop(Picture::NewPicture(size.width(), size.height()));
    window.uMgr()->Reset();
    window.setModified(false);
}

// The start of a test on map windows: fresh fakes and preferences, and the stand-ins writing to a cleared
// log. resetDrawWindowServices puts every service back.
inline void installDrawWindowTestServices(DrawWindowLog& log)
{
    installFakes();
    Service<Preferences::Memory>::reset();
    log = DrawWindowLog();
    installDrawWindowStandIns(log);
}

inline void resetDrawWindowServices()
{
    Services::resetAll();
}

// The same with one new window, shown; endDrawWindowTest closes it.
inline WNDDrawWindow* startDrawWindowTest(DrawWindowLog& log)
{
    installDrawWindowTestServices(log);
    return newShownWindow();
}

inline void endDrawWindowTest(QPointer<WNDDrawWindow>& window)
{
    delete window;
    resetDrawWindowServices();
}

// The captions of the strip's pressed buttons, run together with "|".
inline QString pressedStripButtons(const GradientCanvas& strip)
{
    QStringList pressed;
    for (int i = 0; i < strip.Count(); ++i) {
        if (strip.Button(i)->State == 2)
            pressed << strip.Button(i)->Caption;
    }
    return pressed.join(QLatin1Char('|'));
}

}
