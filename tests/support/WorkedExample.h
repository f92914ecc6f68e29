// The export's worked example: a 400 by 300 picture, the map "nav" with the alternate text "Navigation"
// and the default link "home.html", and one rectangle at 10,20 of 100 by 50 linked to "a.html" ("About").
#pragma once

#include "canvas/DrawingCanvas.h"
#include "support/Shapes.h"
#include "support/SolidPicture.h"

namespace TestSupport {

inline void fillWorkedExample(DrawingCanvas& canvas)
{
    canvas.setBackPicture(solidPicture(400, 300, QColor(200, 220, 240)));
    canvas.SetName(QStringLiteral("nav"));
    canvas.setImageAlt(QStringLiteral("Navigation"));
    canvas.SetDefaultLink(QStringLiteral("home.html"));
    auto about = newBox(QStringLiteral("RECT"), 10, 20, 100, 50);
    about->Name = QStringLiteral("About");
    about->outMyURL = QStringLiteral("a.html");
    about->outAlt = QStringLiteral("About");
    canvas.appendShape(about);
}

}
