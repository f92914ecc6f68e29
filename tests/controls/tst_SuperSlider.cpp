// The themed slider: mapping positions to values, when ValueChanged is raised (setters, clicks, drags,
// drags cancelled by leaving), and what the style is asked to draw.
#include "controls/SuperSlider.h"
#include "framework/Services.h"
#include "platform/SystemVersion.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QSignalSpy>

namespace {

// Tests a slider that turns pointer positions into values, reports changes by ValueChanged and
// describes its look to the style in an option structure. This fixture gives most tests a sized
// slider inside a window that stays hidden; press(), dragTo() and release() then send it mouse
// events in its own coordinates. A press or drag sets the value from the position, and LiveScroll
// and AbortOnDragOut decide when that is reported or taken back. What would be drawn is read from
// TrackOption(), or from GetBits() after a paint.
struct Slider {
    QWidget window;
    SuperSlider* slider;
    Slider(int width = 100, int height = 20, int minimum = 0, int maximum = 100)
    {
        window.resize(200, 200);
        // The window is the parent and deletes the slider, so the pointer is good for as long as
        // the fixture lives.
        slider = new SuperSlider(&window);
        slider->setGeometry(0, 0, width, height);
        slider->Minimum = minimum;
        slider->Maximum = maximum;
        slider->ensurePolished();
    }
};

// The default y of 10 is the middle of a slider 20 pixels high, so tests that care only about x
// stay clear of the top and bottom edges.
void press(QWidget* w, int x, int y = 10)
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(x, y));
}
// The event goes straight to the slider with the left button held, so it arrives even when the
// point is outside, as it does in a real drag.
void dragTo(QWidget* w, int x, int y = 10)
{
    QMouseEvent event(
        QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
void release(QWidget* w, int x, int y = 10)
{
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(x, y));
}

// Stands for a system whose version query succeeds with a fixed answer. It is installed as the
// SystemVersion service by the rows that need one.
class AnsweringSystemVersion final : public SystemVersion {
public:
    explicit AnsweringSystemVersion(int32_t version)
        : mVersion(version)
    {
    }
    bool query(int32_t& version) const override
    {
        version = mVersion;
        return true;
    }

private:
    int32_t mVersion;
};

}

class tst_SuperSlider : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void thumbWidth_data()
    {
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("round");
        QTest::addColumn<int>("width");
        QTest::newRow("small") << true << false << 12;
        // Small wins over round: with both set the width is 12, not 15.
        QTest::newRow("small and round") << true << true << 12;
        QTest::newRow("round") << false << true << 15;
        QTest::newRow("plain") << false << false << 14;
    }
    void thumbWidth()
    {
        QFETCH(bool, small);
        QFETCH(bool, round);
        QFETCH(int, width);
        SuperSlider slider;
        slider.small = small;
        slider.Round = round;
        QCOMPARE(slider.GetThumbWidth(), width);
    }

    void valueFromCoords_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("value");

        const QSize h(100, 20);
        // The thumb is 14 wide, so its centre travels 100 - 14 = 86 pixels, from x 7 to x 93. At x
        // 50 the value is 43 / 86 of 100, which is 50. Points beyond either end take the value of
        // that end.
        QTest::newRow("x 7 is the minimum") << h << 0 << 100 << false << QPoint(7, 10) << 0;
        QTest::newRow("x 50 halfway") << h << 0 << 100 << false << QPoint(50, 10) << 50;
        QTest::newRow("x 93 is the maximum") << h << 0 << 100 << false << QPoint(93, 10) << 100;
        QTest::newRow("x 0 clamped") << h << 0 << 100 << false << QPoint(0, 10) << 0;
        QTest::newRow("x 120 clamped") << h << 0 << 100 << false << QPoint(120, 10) << 100;
        QTest::newRow("reversed x 7") << h << 0 << 100 << true << QPoint(7, 10) << 100;
        QTest::newRow("reversed x 93") << h << 0 << 100 << true << QPoint(93, 10) << 0;
        // Reversal swaps the ends of the range itself, so with a minimum other than 0 the left end
        // still gives exactly the maximum.
        QTest::newRow("reversed 10..20 x 7") << h << 10 << 20 << true << QPoint(7, 10) << 20;
        QTest::newRow("reversed 10..20 x 93") << h << 10 << 20 << true << QPoint(93, 10) << 10;
        // 5 of 86 pixels on a range of 10 is 0.58, which rounds to 1; cutting the fraction off
        // would give 0.
        QTest::newRow("rounds to nearest") << h << 0 << 10 << false << QPoint(12, 10) << 1;
        QTest::newRow("min and max 0") << h << 0 << 0 << false << QPoint(60, 10) << 0;
        // With the maximum below the minimum, the upper limit has the last word: the position
        // means 10, and the answer is 5.
        QTest::newRow("max below min gives max") << h << 10 << 5 << false << QPoint(7, 10) << 5;
        QTest::newRow("vertical uses y") << QSize(20, 100) << 0 << 100 << false << QPoint(93, 50) << 50;
        // The track is 50 - 14 = 36 pixels long. x 43 is its far end and y 7 its near end, so 36
        // shows that x was used, while 0 would mean y.
        QTest::newRow("square counts as horizontal") << QSize(50, 50) << 0 << 36 << false << QPoint(43, 7) << 36;
        // A width of 14 leaves a track of 0 and the row below one of -4. Both answer the minimum,
        // reversed or not, so no division by the track length may be relied on there.
        QTest::newRow("no track answers the minimum") << QSize(14, 10) << 3 << 9 << false << QPoint(10, 5) << 3;
        QTest::newRow("no track, reversed") << QSize(10, 4) << 3 << 9 << true << QPoint(10, 2) << 3;
    }
    void valueFromCoords()
    {
        QFETCH(QSize, size);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, reversed);
        QFETCH(QPoint, at);
        QFETCH(int, value);
        SuperSlider slider;
        slider.resize(size);
        slider.Minimum = minimum;
        slider.Maximum = maximum;
        slider.reverseDirection = reversed;
        QCOMPARE(slider.GetValueFromCoords(at.x(), at.y()), value);
    }

    void setters()
    {
        Slider s;
        QSignalSpy spy(s.slider, &SuperSlider::ValueChanged);
        s.slider->SetValue(5);
        s.slider->SetValue(5);
        QCOMPARE(spy.count(), 1);
        // A quiet set also counts as the present value: SetValue(7) after it finds nothing new and
        // raises nothing.
        s.slider->SetValueNoChange(7);
        s.slider->SetValue(7);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(s.slider->Value(), 7);
        QCOMPARE(s.slider->GetValue(), 7);
    }

    void valuesOutsideTheRangeAreKept()
    {
        Slider s(100, 100, 0, 0); // the inspector's hidden sliders
        s.slider->SetValueNoChange(0);
        // 70 is outside the range of 0 to 0. Setters do not clamp as the mouse mapping does, and
        // the style option carries the 70 too.
        s.slider->SetValueNoChange(70);
        QCOMPARE(s.slider->Value(), 70);
        QCOMPARE(s.slider->TrackOption().sliderValue, 70);
        // Grabbing forces a paint, and the check after it makes sure that painting does not pull
        // the value back into the range.
        QVERIFY(!s.slider->grab().isNull());
        QCOMPARE(s.slider->Value(), 70);
    }

    void liveScroll_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QList<int>>("reported"); // the value at each ValueChanged
        QTest::newRow("off: once at the release") << false << QList<int> { 60 };
        QTest::newRow("on: every new value") << true << QList<int> { 20, 40, 60 };
    }
    void liveScroll()
    {
        QFETCH(bool, live);
        QFETCH(QList<int>, reported);
        Slider s(107, 20); // a track of 93: x = 7 + value * 0.93
        s.slider->LiveScroll = live;
        QList<int> values;
        connect(s.slider, &SuperSlider::ValueChanged, this, [&] { values << s.slider->Value(); });
        // The offsets are whole pixels near the wanted values: 19 / 93 is 20.4 percent, 37 / 93 is
        // 39.8 and 56 / 93 is 60.2, which round to 20, 40 and 60.
        press(s.slider, 7 + 19); // 20
        QVERIFY(s.slider->ThumbPressed());
        dragTo(s.slider, 7 + 37); // 40
        // The same point again gives the same value, so live scrolling must not report 40 twice.
        // The release at 60 adds no report either, because 60 has been reported by the drag before
        // it.
        dragTo(s.slider, 7 + 37);
        dragTo(s.slider, 7 + 56); // 60
        release(s.slider, 7 + 56);
        QCOMPARE(values, reported);
        QVERIFY(!s.slider->ThumbPressed());
    }

    void dragOutCancels()
    {
        Slider s;
        s.slider->AbortOnDragOut = true;
        // This is the value the slider goes back to when the drag leaves it. It is set quietly, so
        // the list of reports starts empty.
        s.slider->SetValueNoChange(30);
        QList<int> values;
        connect(s.slider, &SuperSlider::ValueChanged, this, [&] { values << s.slider->Value(); });
        press(s.slider, 50); // 50, not reported yet
        dragTo(s.slider, 0); // the edge counts as outside: back to 30, reported
        QCOMPARE(values, QList<int> { 30 });
        QVERIFY(!s.slider->ThumbPressed());
        // The drag is already cancelled, so further moves outside must not report 30 again.
        dragTo(s.slider, -20);
        dragTo(s.slider, 50, 20); // the bottom edge
        QCOMPARE(values, QList<int> { 30 });
        dragTo(s.slider, 93); // back inside: tracking resumes
        QVERIFY(s.slider->ThumbPressed());
        QCOMPARE(s.slider->Value(), 100);
        release(s.slider, 93);
        // The release reports 100 because it differs from the last value reported, the 30 of the
        // cancel.
        QCOMPARE(values, (QList<int> { 30, 100 }));
    }

    void releaseAfterCancelReportsAgainWhenDifferent()
    {
        Slider s;
        s.slider->AbortOnDragOut = true;
        s.slider->SetValueNoChange(30);
        QSignalSpy spy(s.slider, &SuperSlider::ValueChanged);
        press(s.slider, 50);
        dragTo(s.slider, 200);
        // Position 200 would map to 100 if it were taken. After a cancel, a release outside leaves
        // the restored value alone.
        release(s.slider, 200);
        QCOMPARE(spy.count(), 1); // 30 is what the host knows already
        QCOMPARE(s.slider->Value(), 30);
    }

    void disabledSliderIgnoresTheMouse()
    {
        Slider s;
        s.slider->setEnabled(false);
        QSignalSpy spy(s.slider, &SuperSlider::ValueChanged);
        press(s.slider, 50);
        release(s.slider, 50);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(s.slider->Value(), 0);
    }

    void trackOption_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("round");
        QTest::addColumn<bool>("pointsDownRight");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("ticks");

        QTest::newRow("horizontal up")
            << QSize(100, 20) << false << false << int(Qt::Horizontal) << int(QSlider::TicksAbove);
        QTest::newRow("horizontal down")
            << QSize(100, 20) << false << true << int(Qt::Horizontal) << int(QSlider::TicksBelow);
        QTest::newRow("vertical right")
            << QSize(20, 100) << false << true << int(Qt::Vertical) << int(QSlider::TicksRight);
        QTest::newRow("square is horizontal")
            << QSize(40, 40) << false << false << int(Qt::Horizontal) << int(QSlider::TicksAbove);
        QTest::newRow("round has no ticks")
            << QSize(100, 20) << true << true << int(Qt::Horizontal) << int(QSlider::NoTicks);
    }
    void trackOption()
    {
        QFETCH(QSize, size);
        QFETCH(bool, round);
        QFETCH(bool, pointsDownRight);
        QFETCH(int, orientation);
        QFETCH(int, ticks);
        Slider s(size.width(), size.height(), 0, 100);
        s.slider->TickMarks = true;
        s.slider->NumTickMarks = 11;
        s.slider->Round = round;
        s.slider->PointsDownRight = pointsDownRight;
        s.slider->reverseDirection = true;
        s.slider->SetValueNoChange(40);
        const QStyleOptionSlider option = s.slider->TrackOption();
        // The drawing area starts 2 pixels in from the left and top and is 6 smaller each way: a
        // 100 by 20 slider is drawn in 94 by 14.
        QCOMPARE(option.rect, QRect(2, 2, size.width() - 6, size.height() - 6));
        QCOMPARE(int(option.orientation), orientation);
        QCOMPARE(int(option.tickPosition), ticks);
        // Ticks take both a position and the sub-control flag. The round look must drop the flag
        // too, although TickMarks is set.
        QCOMPARE(bool(option.subControls & QStyle::SC_SliderTickmarks), ticks != int(QSlider::NoTicks));
        if (ticks != int(QSlider::NoTicks))
            QCOMPARE(option.tickInterval, 10);
        QVERIFY(option.upsideDown);
        QCOMPARE(option.minimum, 0);
        QCOMPARE(option.maximum, 100);
        // The position stays 40 on a reversed slider; the reversal is passed on by upsideDown
        // alone. Mirroring the value as well would turn it round twice.
        QCOMPARE(option.sliderPosition, 40);
        QVERIFY(option.state & QStyle::State_Enabled);
        QVERIFY(!(option.state & QStyle::State_Sunken));
    }

    // The small look needs a system that reports 10.0.0 or later; a failing query draws it medium, and the
    // thumb stays 12 pixels for the mouse either way.
    void smallSliderSize_data()
    {
        QTest::addColumn<int>("version"); // -1: the query fails
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("drawnSmall");
        QTest::newRow("query fails") << -1 << true << false;
        QTest::newRow("older system") << 0x0922 << true << false;
        QTest::newRow("10.0.0") << 0x1000 << true << true;
        QTest::newRow("10.4, medium slider") << 0x1040 << false << false;
    }
    void smallSliderSize()
    {
        QFETCH(int, version);
        QFETCH(bool, small);
        QFETCH(bool, drawnSmall);
        // The row with -1 installs nothing and runs with the service the test setup left in place.
        if (version >= 0)
            Service<SystemVersion>::install(std::make_unique<AnsweringSystemVersion>(version));
        Slider s;
        s.slider->small = small;
        QCOMPARE(s.slider->IsOSX(), version >= 0x1000);
        // The style is told of the small look by State_Mini. It needs both the slider's own
        // setting and the system version, whereas the thumb width on the next line follows the
        // setting alone.
        QCOMPARE(bool(s.slider->TrackOption().state & QStyle::State_Mini), drawnSmall);
        QCOMPARE(s.slider->GetThumbWidth(), small ? 12 : 14);
    }

    // The track's attributes as packed at a paint: horizontal, right to left, thumb shown and not ghosted.
    void trackFlagsPackIntoBits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("bits");
        // Bit 0 is set for a horizontal track and bit 1 for right to left; bits 2 and 3 are the
        // two thumb attributes, set in each row. Horizontal alone is therefore 1 + 4 + 8 = 13.
        QTest::newRow("horizontal") << QSize(100, 20) << false << 0b1101;
        QTest::newRow("horizontal, right to left") << QSize(100, 20) << true << 0b1111;
        QTest::newRow("vertical") << QSize(20, 100) << false << 0b1100;
    }
    void trackFlagsPackIntoBits()
    {
        QFETCH(QSize, size);
        QFETCH(bool, reverse);
        QFETCH(int, bits);
        Slider s(size.width(), size.height());
        // The flags are filled in by painting, so they are all clear until the grab below.
        QCOMPARE(s.slider->GetBits(), 0);
        s.slider->reverseDirection = reverse;
        s.slider->grab();
        QCOMPARE(s.slider->GetBits(), bits);
        s.slider->Values[31] = true;
        // Flag 31 lands in the sign bit and makes the packed number negative as an int, so both
        // sides are compared as unsigned.
        QCOMPARE(uint32_t(s.slider->GetBits()), uint32_t(bits) | 0x80000000u);
    }

    void pressedAndDisabledStates()
    {
        Slider s;
        press(s.slider, 50);
        QVERIFY(s.slider->TrackOption().state & QStyle::State_Sunken);
        // While the thumb is held, the handle is named as the active part, so the style can draw
        // it pressed apart from the track.
        QCOMPARE(s.slider->TrackOption().activeSubControls, QStyle::SC_SliderHandle);
        release(s.slider, 50);
        s.slider->setEnabled(false);
        QVERIFY(!(s.slider->TrackOption().state & QStyle::State_Enabled));
    }

    void openIsRaisedOnce()
    {
        QWidget window;
        auto* slider = new SuperSlider(&window);
        // The spy is attached before the window is shown, or it would miss the signal.
        QSignalSpy opened(slider, &SuperSlider::Open);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        slider->update();
        QCOMPARE(opened.count(), 1);
    }
};

PW_TEST_MAIN(tst_SuperSlider)
#include "tst_SuperSlider.moc"
