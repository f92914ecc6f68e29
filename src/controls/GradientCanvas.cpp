// The gradient bar's layout, painting, hit testing and mouse handling.
#include "controls/GradientCanvas.h"

#include "controls/GradientButtonModule.h"
#include "framework/MouseClick.h"
#include "framework/Numbers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Blends one colour channel for row i of h: the start value at i = 0, the end value at i = h. From
// 203 to 184 with h = 20, row 10 gives 92 + 101.5 = 193.5 before the conversion to a whole number.
// h must not be 0.
int channel(int end, int start, int i, int h)
{
    return Numbers::toInt32(end * double(i) / h + start * double(h - i) / h);
}

// Separators and flexible spaces, which a mouse press leaves in their state.
bool isFixedItem(const GradientButton& item)
{
    return item.Caption == QLatin1String("-") || item.IsFlexSpace;
}

}

GradientCanvas::GradientCanvas(QWidget* parent)
    : DoubleBufferCanvas(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent ignores
    // those, so no item would ever light up.
    setMouseTracking(true);
}

void GradientCanvas::Open()
{
    // Every bar shows the same gradient, whatever a layout gave it.
    StartColor = QColor(203, 210, 221);
    EndColor = QColor(184, 193, 208);
    TopColor = QColor(157, 157, 157);
    GradientButtonModule::LoadPictures();
    Q_EMIT Opened();
}

void GradientCanvas::AddButton(std::shared_ptr<GradientButton> item)
{
    // The painting and measuring loops dereference the entries unchecked, so a null must not get
    // into Buttons.
    if (!item)
        return;
    Buttons.push_back(std::move(item));
    Redraw();
}

// Gives nullptr for an index out of range, which lets callers pass on the -1 of IsOnButton or
// GetButtonIndexByTag without testing it first.
std::shared_ptr<GradientButton> GradientCanvas::Button(int index) const
{
    return index >= 0 && index < Count() ? Buttons[size_t(index)] : nullptr;
}

void GradientCanvas::Pressbutton(int index)
{
    std::shared_ptr<GradientButton> item = Button(index);
    if (!item)
        return;
    // Sets the state directly, past the toggle and sticky rules of setPressed. The action is
    // raised before the repaint, so what a handler changes on the item is in the same drawing.
    item->setValue(2);
    Q_EMIT ButtonAction(item, index);
    Redraw();
}

void GradientCanvas::setValue(int index, bool pressed)
{
    if (std::shared_ptr<GradientButton> item = Button(index)) {
        item->setValue(pressed ? 2 : 0);
        Redraw();
    }
}

std::shared_ptr<GradientButton> GradientCanvas::GetButtonByTag(const QString& tag) const
{
    return Button(GetButtonIndexByTag(tag));
}

// Compares the tags as text without regard to case, and the first match wins when several items
// share a tag. An empty tag finds the first item that has none, as its QVariant reads as an empty
// string.
int GradientCanvas::GetButtonIndexByTag(const QString& tag) const
{
    for (int index = 0; index < Count(); ++index)
        if (Buttons[size_t(index)]->Tag.toString().compare(tag, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

void GradientCanvas::measureButtons() const
{
    for (const std::shared_ptr<GradientButton>& item : Buttons)
        item->SetTextSizeAndFont(TextSize, TextFont);
}

// Sums the widths from first to the end and adds 15. Items of 40 and 30 after a flexible space
// give 85, so in a bar 400 wide they start at 315.
int GradientCanvas::GetTotalWidthOfButtonsFromButton(int first) const
{
    int sum = 0;
    for (int index = std::max(0, first); index < Count(); ++index)
        sum += Buttons[size_t(index)]->ButtonWidth;
    return sum + 15;
}

// ---- painting

void GradientCanvas::rebuildBackground()
{
    const int w = std::max(1, width());
    const int h = height();
    backpic = QImage(w, std::max(1, h), QImage::Format_RGB32);
    backpic.fill(StartColor);
    // A bar without height has no gradient to compute (the blend would divide by zero).
    if (h <= 0)
        return;
    QPainter p(&backpic);
    for (int i = 0; i <= h; ++i) {
        p.setPen(QColor(channel(EndColor.red(), StartColor.red(), i, h),
            channel(EndColor.green(), StartColor.green(), i, h), channel(EndColor.blue(), StartColor.blue(), i, h)));
        p.drawLine(-1, i, w, i);
    }
    // Drawn last, as it replaces the gradient's bottom row.
    p.setPen(TopColor);
    p.drawLine(0, h - 1, width(), h - 1);
}

void GradientCanvas::Paint(QPainter& g)
{
    RedrawBar(g);
}

void GradientCanvas::RedrawBar(QPainter& g)
{
    if (backpic.isNull() || backpic.width() != std::max(1, width()))
        rebuildBackground();
    g.drawImage(0, 0, backpic);

    // Must come before the loop: a flexible space needs the widths of items that have not been
    // drawn yet.
    measureButtons();
    int x = 10;
    for (int index = 0; index < Count(); ++index) {
        GradientButton& item = *Buttons[size_t(index)];
        // Tested before the flexible space, so an item with both flags set is drawn as text. The
        // next item starts 5 short of its ButtonWidth, where a button leaves a gap of 5 after it.
        if (item.isText) {
            item.Image(g, x);
            x += item.ButtonWidth - 5;
        } else if (item.IsFlexSpace) {
            const int pushed = width() - GetTotalWidthOfButtonsFromButton(index + 1);
            // When the items before it leave no room to push the rest to the right, the space
            // shrinks to 5 pixels and the items simply follow on.
            x = pushed > x ? pushed : x + 5;
        } else {
            // The pressed look wins over the roll-over look. State 1 is lent to the item for the
            // drawing call and taken back at once, so it does not stay behind as the item's state.
            if (item.State == 2 || index != ButtonOver) {
                item.Image(g, x);
            } else {
                item.State = 1;
                item.Image(g, x);
                item.State = 0;
            }
            x += item.ButtonWidth + 5;
        }
    }
}

// ---- hit testing and the mouse

int GradientCanvas::IsOnButton(int x, int y) const
{
    measureButtons();
    int right = 0;
    // The hit band is centred like the 17-pixel slices: a bar 23 high gives top = 4 and accepts y
    // from 4 to 21.
    const int top = (height() - 17) / 2 + 1;
    for (int index = 0; index < Count(); ++index) {
        const GradientButton& item = *Buttons[size_t(index)];
        if (item.IsFlexSpace)
            right = width() - GetTotalWidthOfButtonsFromButton(index);
        right += item.ButtonWidth + 5;
        // Testing the right limit is enough, because a point further left would have matched an
        // earlier item. Widths of 40 and 30 give the limits 45 and 80, so x = 50 finds the second
        // item.
        if (top <= y && y <= top + 17 && x < right)
            return index;
    }
    return -1;
}

void GradientCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // The bar has no drag handling: while a button is held the roll-over look stays where it was.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    const QPoint at = event->position().toPoint();
    ButtonOver = IsOnButton(at.x(), at.y());
    Redraw();
}

void GradientCanvas::leaveEvent(QEvent*)
{
    // Repaints only if an item was lit.
    if (ButtonOver >= 0) {
        ButtonOver = -1;
        Redraw();
    }
}

void GradientCanvas::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!MouseClick::starts(*event))
        return;
    const QPoint at = event->position().toPoint();
    // Kept until the release, which compares it with the item then under the pointer. A press
    // beside the items stores -1, and the release then finds no item.
    ButtonDown = IsOnButton(at.x(), at.y());
    if (std::shared_ptr<GradientButton> item = Button(ButtonDown); item && !isFixedItem(*item))
        item->setPressed(true);
    Redraw();
}

void GradientCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!MouseClick::ends(*event))
        return;
    if (std::shared_ptr<GradientButton> item = Button(ButtonDown)) {
        const QPoint at = event->position().toPoint();
        // Sliding off the item before letting go cancels the action. The handler runs before
        // MouseUp, so it sees the state the press left. MouseUp follows in both cases.
        if (IsOnButton(at.x(), at.y()) == ButtonDown)
            Q_EMIT ButtonAction(item, ButtonDown);
        item->MouseUp();
    }
    Redraw();
}
