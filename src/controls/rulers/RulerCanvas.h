// The control that shows a GraphicRuler: it copies the ruler's picture to the screen, forwards the ruler
// operations its host needs, copying the picture after each, and moves the ruler's mouse marker.
#pragma once

#include "controls/DoubleBufferCanvas.h"

#include <cstdint>
#include <memory>

class FSRulerStyle;
class GraphicRuler;
class Picture;

// What the control shows is kept in a picture of its own size (the control's drawing context): a copy
// of the ruler with the marker drawn over it. Forwarded operations copy the ruler into it at once and
// repaint, covering the marker; moving the marker repaints only the two lines it leaves and enters.
// Mouse presses and drags are not handled here; they reach the window that hosts the control.
class RulerCanvas : public DoubleBufferCanvas {
    Q_OBJECT
public:
    explicit RulerCanvas(QWidget* parent = nullptr);
    ~RulerCanvas() override;

    // The ruler shown; none at first, and then the control paints nothing.
    const std::shared_ptr<GraphicRuler>& ruler() const { return mRuler; }
    void setRuler(std::shared_ptr<GraphicRuler> ruler);

    // Moves the marker to a point in the control's coordinates: a horizontal ruler follows x only, a
    // vertical one y only. A coordinate of 0 or less hides the marker. Does nothing without a ruler.
    void MousePosition(int32_t x, int32_t y);
    // These need a ruler: without one they raise the nil-object exception.
    void SetOrigin(int32_t x);
    void Scroll(int32_t offset);
    void Reset(const std::shared_ptr<FSRulerStyle>& style, int32_t textlocation, double scale);
    // These two put the marker back at the pointer afterwards.
    void Set3D(bool on);
    void Transparent(bool on);

protected:
    void Paint(QPainter& g) override;

private:
    GraphicRuler& needRuler() const;
    // The picture of what the control shows, made anew (and the ruler copied into it) when the control's
    // size or the ruler's picture changed; nullptr while the control has no area or no ruler to show.
    Picture* shown();
    // Copies the ruler into the shown picture and remembers which picture and version that was.
    void copyRuler();
    // Copies the ruler into the control at once.
    void blit();
    void markerToPointer();

    std::shared_ptr<GraphicRuler> mRuler;
    std::shared_ptr<Picture> mShown;
    std::weak_ptr<Picture> mShownFrom; // the ruler picture last copied into mShown
    uint64_t mShownVersion = 0; // and its version then: the ruler redraws its picture in place
};
