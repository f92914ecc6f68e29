// The themed slider.
#include "controls/SuperSlider.h"

#include "framework/ControlOpen.h"
#include "framework/MouseClick.h"
#include "framework/Numbers.h"
#include "framework/Services.h"
#include "platform/SystemVersion.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

SuperSlider::SuperSlider(QWidget* parent)
    : QWidget(parent)
{
}

// Stores n as given, without limiting it to Minimum and Maximum, and raises ValueChanged if it
// differs from the value last announced.
void SuperSlider::SetValue(int32_t n)
{
    mValue = n;
    reportIfChanged();
    update();
}

// Moving prevValue along makes the new value count as announced, so neither this call nor a later
// release reports it.
void SuperSlider::SetValueNoChange(int32_t n)
{
    mValue = n;
    prevValue = n;
    update();
}

// prevValue is the value last announced. It follows only after the signal, so a handler that calls
// SetValue can raise the signal again from within; SetValueNoChange does not.
void SuperSlider::reportIfChanged()
{
    if (mValue != prevValue) {
        Q_EMIT ValueChanged();
        prevValue = mValue;
    }
}

// GetValueFromCoords takes this off the slider's length to get the thumb's travel. The small size
// overrides the round shape.
int32_t SuperSlider::GetThumbWidth() const
{
    if (small)
        return 12;
    return Round ? 15 : 14;
}

// Packs the flags with Values[0] as the lowest bit. After setTrackFlags, a wide slider that is not
// reversed has flags 0, 2 and 3 set, which add 1 + 4 + 8 = 13.
int32_t SuperSlider::GetBits() const
{
    uint32_t bits = 0;
    for (size_t i = 0; i < Values.size(); ++i) {
        if (Values[i])
            bits |= uint32_t(1) << i;
    }
    return int32_t(bits);
}

bool SuperSlider::IsOSX() const
{
    int32_t version = 0;
    // A failed query counts as no.
    return Service<SystemVersion>::get().query(version) && version >= 0x1000;
}

void SuperSlider::setTrackFlags()
{
    // A square slider counts as horizontal.
    Values[0] = height() <= width();
    Values[1] = reverseDirection;
    Values[2] = true;
    Values[3] = true;
}

int32_t SuperSlider::GetValueFromCoords(int32_t x, int32_t y) const
{
    const int32_t thumb = GetThumbWidth();
    // The thumb's centre travels the length less one thumb width. At 114 wide with a thumb of 14
    // the travel is 100, so with a range of 0 to 50, x = 57 gives p = 50 and the value 25.
    const int32_t track = (isHorizontal() ? width() : height()) - thumb;
    if (track <= 0)
        return Minimum;
    const int32_t p = (isHorizontal() ? x : y) - thumb / 2;
    // Computed in double, so a range wider than an int32_t does not overflow. Points over the
    // outer half of the thumb at either end fall outside the range and are clamped.
    double v = double(p) / track * (double(Maximum) - Minimum) + Minimum;
    if (v < Minimum)
        v = Minimum;
    if (v > Maximum)
        v = Maximum;
    // Mirrors the value within the range: 10 in 0 to 50 becomes 40. This comes after the clamping,
    // so the result stays in range.
    if (reverseDirection)
        v = double(Maximum) + Minimum - v;
    return Numbers::roundToInt32(v);
}

QStyleOptionSlider SuperSlider::TrackOption() const
{
    QStyleOptionSlider option;
    option.initFrom(this);
    option.rect = QRect(2, 2, width() - 6, height() - 6);
    option.orientation = isHorizontal() ? Qt::Horizontal : Qt::Vertical;
    option.minimum = Minimum;
    option.maximum = Maximum;
    option.sliderValue = mValue;
    option.sliderPosition = mValue;
    option.upsideDown = reverseDirection;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.tickPosition = QSlider::NoTicks;
    if (TickMarks && !Round) {
        option.subControls |= QStyle::SC_SliderTickmarks;
        if (isHorizontal())
            option.tickPosition = PointsDownRight ? QSlider::TicksBelow : QSlider::TicksAbove;
        else
            option.tickPosition = PointsDownRight ? QSlider::TicksRight : QSlider::TicksLeft;
        // N marks enclose N - 1 gaps: a span of 100 with 5 marks gives an interval of 25. The span
        // is taken in 64 bits because the difference of two int32_t values can overflow, and an
        // interval that would come out as 0 is raised to 1.
        const int64_t span = int64_t(Maximum) - Minimum;
        option.tickInterval = int(std::max<int64_t>(1, NumTickMarks > 1 ? span / (NumTickMarks - 1) : span));
    }
    // The thumb stays 12 pixels for the mouse; only the drawing falls back to the medium size.
    if (small && IsOSX())
        option.state |= QStyle::State_Mini;
    if (mThumbPressed) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    return option;
}

void SuperSlider::paintEvent(QPaintEvent*)
{
    // Refreshed before the option is built, so a new size or direction is taken up at the next
    // paint.
    setTrackFlags();
    const QStyleOptionSlider option = TrackOption();
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void SuperSlider::MouseDown(int32_t x, int32_t y)
{
    if (!isEnabled())
        return;
    // Remembered before the thumb jumps to the pressed point; MouseDrag restores it when the
    // pointer leaves the slider.
    startValue = mValue;
    mValue = GetValueFromCoords(x, y);
    if (LiveScroll)
        reportIfChanged();
    mThumbPressed = true;
    update();
}

void SuperSlider::MouseDrag(int32_t x, int32_t y)
{
    if (!isEnabled())
        return;
    // The comparisons are strict, so the first column and row already count as outside.
    if (AbortOnDragOut && !(0 < x && x < width() && 0 < y && y < height())) {
        if (!refreshed) {
            mThumbPressed = false;
            mValue = startValue;
            // The restored value is announced whatever was reported before; the release may report again.
            Q_EMIT ValueChanged();
            update();
            // Keeps further moves outside from restoring and announcing again; coming back inside
            // clears it.
            refreshed = true;
        }
        return;
    }
    mValue = GetValueFromCoords(x, y);
    if (AbortOnDragOut) {
        mThumbPressed = true;
        refreshed = false;
    }
    if (LiveScroll && mValue != prevValue) {
        reportIfChanged();
        update();
    }
}

// Announces what has not been announced yet. Without LiveScroll this is where a drag's new value
// is reported; a drag that ends on the value last announced raises nothing.
void SuperSlider::MouseUp()
{
    mThumbPressed = false;
    reportIfChanged();
    update();
}

void SuperSlider::mousePressEvent(QMouseEvent* event)
{
    if (!MouseClick::starts(*event))
        return;
    // Moves and releases count only after a press that MouseClick accepted.
    mClickStarted = true;
    const QPoint at = event->position().toPoint();
    MouseDown(at.x(), at.y());
}

void SuperSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!mClickStarted)
        return;
    const QPoint at = event->position().toPoint();
    MouseDrag(at.x(), at.y());
}

void SuperSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mClickStarted || !MouseClick::ends(*event))
        return;
    // Cleared first, so a ValueChanged handler called from MouseUp runs with the click already
    // over.
    mClickStarted = false;
    MouseUp();
}

bool SuperSlider::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (ControlOpen::opensNow(event, mOpened)) {
        // The value at opening becomes the baseline, so the next report is measured against it.
        // This comes before Open, where the host may set another value.
        prevValue = mValue;
        Q_EMIT Open();
    }
    return handled;
}
