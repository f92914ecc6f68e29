// The fixtures of canvas tests: the test class base that gives each test function a canvas window, a
// shown canvas with a picture, a shape's bounds as a rectangle, and a finished triangle.
#pragma once

#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "shapes/sPolygon.h"
#include "support/CanvasMouse.h"
#include "support/CanvasTestWindow.h"
#include "support/TestMain.h"

#include <QRect>
#include <QSize>
#include <QTest>
#include <memory>
#include <optional>

namespace TestSupport {

// Shows the window with a picture of that size and forgets the events and records that made.
inline void openWithPicture(CanvasTestWindow& window, const QSize& picture = QSize(1000, 800))
{
    QVERIFY(window.showAndWait());
    window.DrawingCanvas1->SetBackDrop(Picture::NewPicture(picture.width(), picture.height()));
    window.events.clear();
    window.modifications.clear();
}

inline QRect boundsOf(const sItem& shape)
{
    return QRect(
        shape.LeftEdge(), shape.TopEdge(), shape.RightEdge() - shape.LeftEdge(), shape.BottomEdge() - shape.TopEdge());
}

// The closed polygon (300,50), (380,50), (340,120).
inline std::shared_ptr<sPolygon> closedTriangle(const QString& name)
{
    auto polygon = std::make_shared<sPolygon>();
    polygon->Name = name;
    polygon->SetPointsFromHTML(QStringLiteral("300,50,380,50,340,120"));
    polygon->Closed = true;
    return polygon;
}

// The base of canvas test classes: each test function (and each data row) has its own CanvasTestWindow, its
// canvas and a mouse on that canvas, gone again after the function. The window is made at its first use, so
// whatever the class's initTest() or the test installs before that is in place when the canvas is built.
class CanvasTest : public TestCase {
protected:
    CanvasTestWindow& window()
    {
        if (!mWindow) {
            mWindow = std::make_unique<CanvasTestWindow>(mCanvasSize);
            mMouse.emplace(mWindow->DrawingCanvas1);
        }
        return *mWindow;
    }
    DrawingCanvas& canvas() { return *window().DrawingCanvas1; }
    CanvasMouse& mouse()
    {
        window();
        return *mMouse;
    }
    // A canvas of another size; only before the window's first use.
    void useCanvasSize(const QSize& size)
    {
        Q_ASSERT(!mWindow);
        mCanvasSize = size;
    }
    void openWithPicture(const QSize& picture = QSize(1000, 800)) { TestSupport::openWithPicture(window(), picture); }

    void cleanupTest() override
    {
        mMouse.reset();
        mWindow.reset();
        mCanvasSize = QSize(400, 300);
    }

private:
    QSize mCanvasSize = QSize(400, 300);
    std::unique_ptr<CanvasTestWindow> mWindow;
    std::optional<CanvasMouse> mMouse;
};

}
