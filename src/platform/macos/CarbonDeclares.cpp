// The window calls over Qt and the system-version tests over the installed query.
#include "platform/macos/CarbonDeclares.h"

#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "platform/SystemGestalt.h"

#include <QPropertyAnimation>
#include <QWidget>
#include <cmath>

namespace {

// Returns a reference so that calls can be chained on the result; the name passed in where becomes
// the exception's text.
QWidget& need(QWidget* window, const char* where)
{
    if (!window)
        throw NilObjectException(QString::fromLatin1(where));
    return *window;
}

int32_t plusHalf(int32_t edge, int32_t delta)
{
    // The half is added as a fraction and the sum is cut toward zero: edge 110 with delta 5 gives
    // 112.5, so 112. minusHalf turns edge 10 into 7.5, so 7, and the span grows from 100 to 105.
    return int32_t(std::trunc(double(edge) + delta / 2.0));
}
int32_t minusHalf(int32_t edge, int32_t delta)
{
    return int32_t(std::trunc(double(edge) - delta / 2.0));
}

bool versionAtLeast(int32_t lowest)
{
    const std::optional<int32_t> version = Service<SystemGestalt>::get().query(QStringLiteral("sysv"));
    // A query without an answer counts as version 0, so the tests below then say no.
    return version.value_or(0) >= lowest;
}

}

namespace CarbonDeclares {

// The anchored corner or side stays where it is and the opposite edges take the change; positive
// deltas grow the rectangle. BottomRight with dW 20 and dH 10 moves left 50 to 30 and top 100 to
// 90, leaving right and bottom alone.
Edges AnchoredEdges(const Edges& r, int32_t dW, int32_t dH, int32_t anchor)
{
    Edges e = r;
    switch (anchor) {
    case TopLeft:
        e.bottom += dH;
        e.right += dW;
        break;
    case TopRight:
        e.left -= dW;
        e.bottom += dH;
        break;
    case BottomLeft:
        e.top -= dH;
        e.right += dW;
        break;
    case BottomRight:
        e.top -= dH;
        e.left -= dW;
        break;
    case TopEdge:
        // A side anchor fixes one edge and splits the other dimension's change around the middle:
        // left 100 and right 300 with dW 50 become 75 and 325.
        e.left = minusHalf(r.left, dW);
        e.bottom += dH;
        e.right = plusHalf(r.right, dW);
        break;
    case LeftEdge:
        e.top = minusHalf(r.top, dH);
        e.bottom = plusHalf(r.bottom, dH);
        e.right += dW;
        break;
    case BottomEdge:
        e.top -= dH;
        e.left = minusHalf(r.left, dW);
        e.right = plusHalf(r.right, dW);
        break;
    case RightEdge:
        e.top = minusHalf(r.top, dH);
        e.left -= dW;
        e.bottom = plusHalf(r.bottom, dH);
        break;
    // An unknown anchor leaves the edges as they were. SmoothResize then keeps the top left corner
    // and still applies the new size, the same result as TopLeft.
    default:
        break;
    }
    return e;
}

void SetWindowModified(QWidget* window, bool modified)
{
    need(window, "SetWindowModified").setWindowModified(modified);
}

void SetWindowProxyAlias(QWidget* window, const QFileInfo& file)
{
    QWidget& w = need(window, "SetWindowProxyAlias");
    // An item without a path leaves the window's present file path alone and makes no sound; a
    // path to a missing file also changes nothing, but beeps.
    if (file.filePath().isEmpty() || file.absolutePath().isEmpty())
        return;
    if (!QFileInfo::exists(file.absoluteFilePath())) {
        Seams::dialogs().beep();
        return;
    }
    w.setWindowFilePath(file.absoluteFilePath());
}

void SetWindowProxyCreatorAndType(QWidget* window, const QString& creator, const QString& type)
{
    // The two codes play no part. The effect is to clear the file path that SetWindowProxyAlias
    // may have set.
    Q_UNUSED(creator)
    Q_UNUSED(type)
    need(window, "SetWindowProxyCreatorAndType").setWindowFilePath(QString());
}

void SmoothResize(QWidget* window, int32_t newWidth, int32_t newHeight, int32_t anchor, int durationMs)
{
    QWidget& w = need(window, "SmoothResize");
    // The content's own position stands for the window's top and left, as the frame moves with it.
    const QRect now = w.geometry();
    // The order is top, left, bottom, right. The far edges are position plus size because
    // QRect::bottom() and right() lie one less: top 0 and height 100 give 99 there, but 100 here.
    const Edges moved = AnchoredEdges({ now.top(), now.left(), now.top() + now.height(), now.left() + now.width() },
        newWidth - now.width(), newHeight - now.height(), anchor);
    // The size is taken from the request, not from the moved edges, because cutting toward zero
    // can cost a pixel: edges -10 and 90 widened by 5 become -12 and 92, which is 104 and not 105.
    const QRect target(moved.left, moved.top, newWidth, newHeight);
    if (durationMs > 0 && w.isVisible()) {
        // With no start value set, the animation begins at the present geometry. The window is its
        // parent, so it cannot outlive the window, and otherwise it deletes itself when it stops.
        // The function returns before the target is reached.
        auto* animation = new QPropertyAnimation(&w, "geometry", &w);
        animation->setDuration(durationMs);
        animation->setEndValue(target);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    w.setGeometry(target);
    w.update();
}

void SetWindowCollapseWidget(QWidget* window, bool show)
{
    QWidget& w = need(window, "SetWindowCollapseWidget");
    // Has to be read before setWindowFlags(), which hides the window and would make the answer
    // false.
    const bool visible = w.isVisible();
    Qt::WindowFlags flags = w.windowFlags();
    // Without the customize hint the window manager shows every button whatever the hints say: spell the
    // usual buttons out first.
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint;
    // Must follow the block above, whose min/max hint includes the minimize button and would
    // switch it back on when show is false.
    flags.setFlag(Qt::WindowMinimizeButtonHint, show);
    w.setWindowFlags(flags);
    // Changing a flag hides a shown window; give it back its place on screen.
    if (visible)
        w.show();
}

bool IsWindowCollapsable(QWidget* window)
{
    const Qt::WindowFlags flags = need(window, "IsWindowCollapsable").windowFlags();
    // Without the customize hint the window has its usual buttons, so it counts as collapsable
    // whatever the minimize hint says.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMinimizeButtonHint);
}

void CollapseWindow(QWidget* window)
{
    need(window, "CollapseWindow").showMinimized();
}

bool IsLeopard()
{
    // A lower bound, not an exact match: 0x1052 passes here as well as in Is1052(), while 0x1049
    // fails both.
    return versionAtLeast(0x1050);
}

bool Is1052()
{
    return versionAtLeast(0x1052);
}

}
