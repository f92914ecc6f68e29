// The ruler kept in an off-screen picture: the engine draws into that picture once per change, the
// picture is copied to the screen as often as needed, the zero point follows a scrolled and zoomed
// canvas, and a red dotted marker follows the pointer without redrawing the ruler.
#pragma once

#include "controls/rulers/OrvelRuler.h"

#include <cstdint>
#include <memory>

class FSRulerStyle;
class Graphics;
class Picture;

// What a ruler shows is left to its style (set by Reset); Update and everything that calls it need one.
// Ruler pixel p shows the canvas point (p + offset) / scale - position, in unzoomed pixels from the
// zero point.
class GraphicRuler : public OrvelRuler {
public:
    // A ruler drawing into a new picture of the given size.
    GraphicRuler(int32_t width, int32_t height, int32_t side);
    // A ruler drawing straight into the given context, which must outlive it; it has no picture.
    GraphicRuler(Graphics& g, int32_t side);
    ~GraphicRuler() override;

    // Draws the whole ruler picture, unscaled, with its top-left corner at (x, y).
    void BlitRuler(Graphics& g, int32_t x, int32_t y);
    // A new picture of the size, with the same zero point, redrawn at once.
    void ChangeSize(int32_t width, int32_t height);
    // Takes the style, text placement and scale that are given (nil, 0 and 0.0 keep the old ones),
    // rebuilds the mark sets and redraws, unless SanityCheck refuses.
    void Reset(const std::shared_ptr<FSRulerStyle>& style, int32_t textlocation, double scale);
    // False, after telling the user, when the ruler has no major marks or its scale is 0.
    bool SanityCheck();
    void Scroll(int32_t offset);
    void Set3D(bool on);
    // Puts the zero point at ruler pixel x in the current scroll state; 0 puts it where it would be
    // had it been set before scrolling.
    void SetOrigin(double x);
    // Scroll and SetOrigin in one, without drawing: for a ruler that Reset draws next.
    void Place(int32_t offset, double x);
    // Redraws the picture with the zero point taken from position, scale and offset.
    void Update();
    // The marker: a red line of one-pixel dots across the ruler, white (transparent) between them.
    std::shared_ptr<Picture> MakeDashPic();
    void Selection(int32_t start, int32_t width);
    // Restores the ruler where the marker was in g and draws the marker with its top-left corner at
    // (x, y). base is where the picture's first column (row, on a vertical ruler) lies in g.
    void UpdateMousePosition(Graphics& g, int32_t x, int32_t y, int32_t base);

    int32_t offset = 0; // scroll position along the axis, in ruler pixels
    int32_t oldMouse = 0; // where the marker was drawn last, along the axis
    double position = 0.0; // the zero point in unzoomed pixels from the scroll origin
    std::shared_ptr<Picture> rulerPic; // its drawing context is `g`
    std::shared_ptr<Picture> dashPic;
    int32_t selStart = 0; // along the axis, in ruler pixels before scrolling
    int32_t selWidth = 0; // 0 or less: no band

private:
    void start(Graphics* context, int32_t side);
    std::shared_ptr<Picture> newPicture(int32_t width, int32_t height) const;
};
