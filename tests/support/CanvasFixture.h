// Small fixtures of the canvas's mouse tests: a shown canvas with a picture, a shape's bounds as a
// rectangle, and a finished triangle.
#pragma once

#include "canvas/DrawingCanvas.h"
#include "framework/Picture.h"
#include "shapes/sPolygon.h"
#include "support/CanvasTestWindow.h"

#include <QRect>
#include <QTest>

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

}
