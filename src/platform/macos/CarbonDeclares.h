// The window decorations and system-version tests the document windows and floating windows ask for,
// over Qt's window API: the modified mark, the title-bar file (proxy), the minimize button, a resize that
// keeps a corner or an edge in place, and the system-version tests (which answer False on Linux, where
// there is no such version to read).
#pragma once

#include <QFileInfo>
#include <QString>
#include <cstdint>

class QWidget;

namespace CarbonDeclares {

// The four edges of a window frame in screen pixels: right = left + width, bottom = top + height.
struct Edges {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    bool operator==(const Edges&) const = default;
};

// Anchor codes of SmoothResize: which corner (0-3) or edge (4-7, the window staying centred on it) stays.
enum Anchor : int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
    TopEdge = 4,
    LeftEdge = 5,
    BottomEdge = 6,
    RightEdge = 7,
};

// Moves the edges for a size change of dW × dH so that the anchored point stays; halves are taken in
// double precision and each edge is cut toward zero on its own. An unknown anchor moves nothing.
Edges AnchoredEdges(const Edges& frame, int32_t dW, int32_t dH, int32_t anchor);

void SetWindowModified(QWidget* window, bool modified);
// Gives the title bar the file: nothing for no item or one without a folder, a beep for a missing one.
void SetWindowProxyAlias(QWidget* window, const QFileInfo& file);
// The generic title-bar file of an untitled document: no file at all on Linux.
void SetWindowProxyCreatorAndType(QWidget* window, const QString& creator, const QString& type);
// Resizes the window's content to the new size with the anchored point in place. With a duration above 0
// the change is animated.
void SmoothResize(QWidget* window, int32_t newWidth, int32_t newHeight, int32_t anchor, int durationMs = 0);
// Shows or hides the window's minimize button; the other window flags stay.
void SetWindowCollapseWidget(QWidget* window, bool show);
// Whether the window may be minimized (it has, or keeps by default, its minimize button).
bool IsWindowCollapsable(QWidget* window);
void CollapseWindow(QWidget* window);

// The system version ("sysv" of SystemGestalt) is at least 10.5.0, or 10.5.2; False when it cannot be read.
bool IsLeopard();
bool Is1052();

}
