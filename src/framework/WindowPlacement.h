// Where top-level windows stand on the desktop: inside the screen's available area (clear of the desktop's
// panels), and the floating tool windows above the document window they work on.
#pragma once

#include <QRect>

class QWidget;

namespace WindowPlacement {

// The available area of the screen holding the rectangle's centre (else the most of it, else the primary
// screen's); an empty rectangle when there is no screen.
QRect availableAround(const QRect& rectangle);

// Moves the window so that its frame lies inside the available area of its screen. A window larger than the
// area keeps its top-left corner, and so its title bar, inside. Nothing changes when it already fits, nor for a
// hidden window that was never moved (the window manager places it).
void keepInsideScreen(QWidget& window);

// Moves the tool window beside the document window's frame, their tops level: to its right where the tool
// fits on that screen, else to its left; with no room at either side, against the screen's right edge below
// the document's tool bar, so it never covers the commands. Nothing without a shown document.
void placeBeside(QWidget& tool, const QWidget* document);

// Makes the document window the tool window's transient parent, so the window manager keeps the tool in
// front of it; nullptr leaves the tool as it is. On X11 a shown tool is shown again for the change to reach
// the window manager, without taking the focus (an active tool keeps it).
void keepAbove(QWidget& tool, QWidget* document);

}
