// The action bar's drawing, hit testing, clicks and grip resizing.
#include "controls/ActionBar.h"

#include "core/LocalizedStrings.h"
#include "core/Resources.h"
#include "framework/Graphics.h"
#include "framework/MouseClick.h"
#include "framework/Picture.h"
#include "framework/Seams.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabWidget>
#include <cstdlib>

namespace {

const QColor kRightBorder(202, 202, 202);

QString executableName()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

// Panels that hold pages of controls are not controls a splitter moves.
bool isPagePanel(const QWidget* widget)
{
    return qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QStackedWidget*>(widget);
}

}

// ---- ActionButton

void ActionButton::SetPicture(
    std::shared_ptr<Picture> normal, std::shared_ptr<Picture> down, std::shared_ptr<Picture> over)
{
    pPictureNormal = std::move(normal);
    pPictureDown = std::move(down);
    pPictureOver = std::move(over);
    // The width is taken once from the normal picture, so drawing and hit testing use it for the
    // down state too. A button without a normal picture has width 0.
    pWidth = pPictureNormal ? pPictureNormal->Width() : 0;
}

// ---- ActionBar

ActionBar::ActionBar(QWidget* parent)
    : DoubleBufferCanvas(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and the splitter cursor
    // could not follow a plain hover.
    setMouseTracking(true);
}

ActionBar::~ActionBar() = default;

void ActionBar::Open()
{
    ActionBarBackground = Resources::GetPicture(QStringLiteral("ActionBar.tiff"));
    Q_EMIT Opened();
    // Tested only after Opened, so a directly connected slot can still supply the grip picture.
    if (IncludeResizer && !ResizerImage)
        cannotLoadResources();
}

void ActionBar::cannotLoadResources()
{
    Seams::dialogs().errorBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "ActionBar.kCantLoadResources"),
        QStringLiteral("^0 could not load the required resources\n\nYou may need to download a new version"))
                                  .replace(QStringLiteral("^0"), executableName()));
    Seams::desktop().requestQuit(0);
}

void ActionBar::AddButton(std::shared_ptr<ActionButton> button)
{
    if (button)
        Buttons.push_back(std::move(button));
}

std::shared_ptr<ActionButton> ActionBar::Button(int32_t index) const
{
    return index >= 0 && index < ButtonCount() ? Buttons[size_t(index)] : nullptr;
}

std::shared_ptr<ActionButton> ActionBar::GetButtonByIdentifier(const QString& identifier) const
{
    // An empty search would otherwise match the first button that has no identifier.
    if (identifier.isEmpty())
        return nullptr;
    for (const std::shared_ptr<ActionButton>& button : Buttons) {
        if (button->Identifier.compare(identifier, Qt::CaseInsensitive) == 0)
            return button;
    }
    return nullptr;
}

std::shared_ptr<ActionButton> ActionBar::InTab(int32_t x) const
{
    // Both ends count, so a column two left buttons share goes to the first of them.
    for (const std::shared_ptr<ActionButton>& button : Buttons) {
        // Left() is what the last DrawActionBar assigned, so hits follow the painted layout. The
        // height plays no part.
        if (button->Left() <= x && x <= button->Left() + button->GetWidth())
            return button;
    }
    return nullptr;
}

void ActionBar::AddControl(QWidget* control, bool adjustWidth, bool keepCenter)
{
    mControls.push_back({ control, adjustWidth, keepCenter });
}

void ActionBar::CollectNearbyControls(int32_t top, int32_t bottom)
{
    // Replaces the whole list, including controls registered through AddControl.
    mControls.clear();
    QWidget* window = parentWidget();
    if (!window)
        return;
    const int32_t left = x();
    const int32_t reach = x() + width() + 5;
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || qobject_cast<ActionBar*>(control) || isPagePanel(control))
            continue;
        const QRect r = control->geometry();
        // The control must lie fully within the vertical band, but horizontally only its left edge
        // counts: from the bar's left edge to 5 pixels past its right one.
        if (top <= r.top() && r.top() + r.height() <= bottom && left <= r.left() && r.left() <= reach)
            mControls.push_back({ control, false, false });
    }
}

// Must run while the bar still has its old width, since that edge decides which controls move and
// which stretch. With the edge at 200 and a delta of 10, a control at 200 moves to 210, while one
// starting at 50 and 100 wide stays there and becomes 110 wide.
void ActionBar::ResizeControls(int32_t delta)
{
    const int32_t edge = x() + width();
    for (const Registered& registered : mControls) {
        QWidget* control = registered.control;
        if (!control)
            continue;
        QRect r = control->geometry();
        if (r.left() >= edge) {
            if (registered.keepCenter)
                r.moveLeft(r.left() + delta / 2); // truncated toward zero: steps of one never move it
            else if (registered.adjustWidth)
                r.setLeft(r.left() + delta);
            else
                r.moveLeft(r.left() + delta);
        } else {
            r.setWidth(r.width() + delta);
        }
        control->setGeometry(r);
    }
    Q_EMIT ControlsResized(delta);
}

// ---- drawing

void ActionBar::Paint(QPainter& g)
{
    DrawActionBar(g);
}

void ActionBar::drawNow()
{
    Redraw();
}

// Lays the buttons out as well as painting them: each pass assigns the positions that InTab reads.
// Without a background it returns first, leaving the positions as they were.
void ActionBar::DrawActionBar(QPainter& painter)
{
    if (!ActionBarBackground)
        return;
    const int32_t w = width();
    const int32_t h = height();
    Graphics g(painter, w, h);
    const int32_t tile = ActionBarBackground->Width();
    if (tile > 0) {
        for (int32_t x = 0; x <= w; x += tile)
            g.DrawPicture(ActionBarBackground, x, 0);
    }
    int32_t right = w;
    if (IncludeResizer) {
        right = w - kGripWidth;
        if (ResizerImage)
            g.DrawPicture(ResizerImage, right, 0);
    }
    int32_t left = 0;
    for (const std::shared_ptr<ActionButton>& button : Buttons) {
        const bool down = button == ButtonPressed || button->VALUE;
        const std::shared_ptr<Picture> picture = down ? button->GetPictureDown() : button->GetPictureNormal();
        if (button->Align == 0) {
            // Three left buttons 24 wide land at 0, 23 and 46.
            button->setLeft(left);
            // Neighbouring left buttons share one pixel column.
            left += button->GetWidth() - 1;
        } else {
            // Right buttons are packed inward from the grip, or from the bar's edge without one,
            // so the first in the list ends up rightmost. On a bar 200 wide without a grip, two
            // buttons 30 wide land at 170 and 140.
            right -= button->GetWidth();
            button->setLeft(right);
        }
        if (picture)
            g.DrawPicture(picture, button->Left(), 0);
    }
    if (!DontDrawRightBorder) {
        g.setForeColor(kRightBorder);
        g.DrawLine(w - 1, 0, w - 1, h);
    }
}

// ---- the mouse

bool ActionBar::inResizeZone(int32_t x) const
{
    return IncludeResizer && x > width() - kGripWidth;
}

// Buttons are tried before the grip, so one reaching into the grip wins there. The result tells
// mousePressEvent whether later drags and the release belong to the bar.
bool ActionBar::MouseDown(int32_t x, int32_t y)
{
    mLastX = x;
    mLastY = y;
    // MouseUp leaves this set after a resize, so each press clears it; otherwise dragging from a
    // button would resize the bar.
    DoResize = false;
    if (std::shared_ptr<ActionButton> button = InTab(x)) {
        ButtonPressed = std::move(button);
        drawNow();
        return true;
    }
    if (inResizeZone(x)) {
        DoResize = true;
        return true;
    }
    ButtonPressed = nullptr;
    return false;
}

void ActionBar::MouseUp(int32_t x, int32_t y)
{
    if (!ButtonPressed)
        return;
    // The button still shows its down picture while the host handles the click.
    if (std::abs(x - mLastX) < kClickSlop && std::abs(y - mLastY) < kClickSlop)
        Q_EMIT ButtonAction(ButtonPressed);
    ButtonPressed = nullptr;
    drawNow();
}

void ActionBar::MouseDrag(int32_t x, int32_t)
{
    if (!DoResize)
        return;
    int32_t delta = x - mLastX;
    if (delta == 0)
        return;
    // Recorded before the test, so a rejected move is dropped, not applied later.
    mLastX = x;
    const int32_t w = width();
    // With a width of 200 and a grip of 16 the middle is 192: growing needs the pointer at 192 or
    // beyond, shrinking at 192 or before.
    const int32_t middle = w - kGripWidth / 2;
    // The bar follows the pointer only from the grip's middle: after it stopped at a limit, the pointer
    // has to come back to the grip first.
    if ((delta < 0 && x > middle) || (delta > 0 && x < middle))
        return;
    // The step is cut so the bar lands exactly on the limit: at width 290 with a Maximum of 300, a
    // delta of 20 becomes 10.
    if (w + delta >= Maximum)
        delta = Maximum - w;
    else if (w + delta <= Minimum)
        delta = Minimum - w;
    if (delta == 0)
        return;
    // The controls go first because ResizeControls reads the bar's old right edge.
    ResizeControls(delta);
    resize(w + delta, height());
}

bool ActionBar::showsSplitter() const
{
    // A widget without a cursor of its own reports its parent's, so the attribute is tested first
    // to leave an inherited splitter cursor alone.
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::SplitHCursor;
}

void ActionBar::MouseMove(int32_t x, int32_t)
{
    if (inResizeZone(x))
        setCursor(Qt::SplitHCursor);
    else if (showsSplitter())
        setCursor(Qt::ArrowCursor);
}

void ActionBar::MouseExit()
{
    if (showsSplitter())
        setCursor(Qt::ArrowCursor);
}

void ActionBar::mousePressEvent(QMouseEvent* event)
{
    // A further button pressed during a click belongs to that click.
    if (!MouseClick::starts(*event)) {
        event->setAccepted(mPressTaken);
        return;
    }
    const QPoint at = event->position().toPoint();
    mPressTaken = MouseDown(at.x(), at.y());
    event->setAccepted(mPressTaken);
}

void ActionBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Hover handling waits until no button is held, so the cursor set over the grip stays during a
    // drag.
    if (event->buttons() == Qt::NoButton)
        MouseMove(at.x(), at.y());
    else if (mPressTaken)
        MouseDrag(at.x(), at.y());
}

void ActionBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mPressTaken || !MouseClick::ends(*event))
        return;
    // Cleared before MouseUp emits ButtonAction, so moves arriving while a handler runs its own
    // event loop are not taken as a drag.
    mPressTaken = false;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
}

void ActionBar::leaveEvent(QEvent* event)
{
    DoubleBufferCanvas::leaveEvent(event);
    MouseExit();
}
