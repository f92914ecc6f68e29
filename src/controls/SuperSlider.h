// A themed slider: keeps an integer value between Minimum and Maximum, maps mouse positions to values
// itself and has the platform style draw its track, thumb and tick marks. Reports changes with
// ValueChanged, live while dragging or at the release, and can be set silently.
#pragma once

#include <QStyleOptionSlider>
#include <QWidget>
#include <array>
#include <cstdint>

class SuperSlider : public QWidget {
    Q_OBJECT
public:
    explicit SuperSlider(QWidget* parent = nullptr);

    // Settings a window's layout gives.
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    bool reverseDirection = false; // the value grows from right to left (or bottom to top)
    bool small = false; // a 12-pixel thumb
    bool LiveScroll = false; // report while dragging, not only at the release
    bool Round = false; // a round thumb without direction and without tick marks
    bool TickMarks = false;
    int32_t NumTickMarks = 0;
    bool PointsDownRight = false; // the thumb points down (or right); else up (or left)
    bool AbortOnDragOut = false; // dragging outside the control puts the value back
    // One flag per bit of the track's attributes, set at every paint: 0 horizontal, 1 right to left,
    // 2 thumb shown, 3 thumb not ghosted.
    std::array<bool, 32> Values {};

    // The value is stored as given, also outside Minimum .. Maximum (hidden sliders of Maximum 0 carry
    // real values). SetValue reports a value other than the last one reported; SetValueNoChange reports
    // nothing and makes the value the last one reported.
    void SetValue(int32_t n);
    void SetValueNoChange(int32_t n);
    int32_t GetValue() const { return mValue; }
    int32_t Value() const { return mValue; }

    int32_t GetThumbWidth() const;
    // Values packed into one integer, bit i set when Values[i] is.
    int32_t GetBits() const;
    // Whether the system reports version 10.0.0 or later; asked at every paint. A failing query (always
    // on this platform) answers false, so a small slider is drawn at the medium size.
    bool IsOSX() const;
    // The value for a mouse position in the control, clamped to Minimum .. Maximum and rounded. A
    // control no longer than its thumb answers Minimum. A square control counts as horizontal.
    int32_t GetValueFromCoords(int32_t x, int32_t y) const;

    bool ThumbPressed() const { return mThumbPressed; }
    // What the style is asked to draw: the track inset 2 pixels at the top and left and 4 at the bottom
    // and right, orientation, direction, thumb, tick marks, enabled and pressed state.
    QStyleOptionSlider TrackOption() const;

Q_SIGNALS:
    void ValueChanged();
    void Open();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isHorizontal() const { return height() <= width(); }
    void setTrackFlags();
    void reportIfChanged();
    void MouseDown(int32_t x, int32_t y);
    void MouseDrag(int32_t x, int32_t y);
    void MouseUp();

    int32_t mValue = 0;
    int32_t prevValue = 0; // the value last reported, or last set silently
    int32_t startValue = 0; // the value at the last mouse-down
    bool mThumbPressed = false;
    bool refreshed = false; // a drag-out has put startValue back already
    bool mOpened = false;
    bool mClickStarted = false;
};
