// The bounding-box family (rectangle, oval, circle): drawing a box out, moving and resizing it by eight
// handles with the Shift constraint, normalising, zoom, the visible-area test and the highlight pictures.
#pragma once

#include "shapes/ShapePicture.h"
#include "shapes/sItem.h"

#include <array>
#include <utility>

// The box covers x from left to left + width and y from top to top + height whatever the signs: the extents
// are negative while a box is dragged out or resized past its anchor, and the kind's MouseUp makes them
// non-negative again (ConvertCoords). No size is too small or too large and nothing keeps the box in view.
//
// Handles, numbered as DraggingHandle holds them: 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right,
// 5 right middle, 6 bottom middle, 7 top middle, 8 left middle; 0 is the whole box.
class sCommonRect : public sItem {
public:
    int32_t left = 0;
    int32_t width = 0;
    int32_t top = 0;
    int32_t height = 0;

    std::shared_ptr<sItem> DetachedCopy() const override;
    void MoveObject(int32_t dx, int32_t dy) override;
    // The end of a drag: ConvertCoords.
    void MouseUp(int32_t x, int32_t y) override;
    void MouseDown(int32_t x, int32_t y, int32_t hpos, int32_t vpos) override;
    void MouseDrag(int32_t x, int32_t y) override;
    // A box is complete after one drag: never an unfinished polygon, and closing it changes nothing.
    bool isClosed() const override;
    void setClosed(bool value) override;
    bool HasStarted() const override;
    int32_t InHandle(int32_t x, int32_t y) override;
    bool InDrawArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const override;
    std::optional<DrawBox> drawBox() const override;
    void SetDefaultSize() override;
    void MoveBy(int32_t dx, int32_t dy) override;
    int32_t LeftEdge() const override;
    int32_t TopEdge() const override;
    int32_t BottomEdge() const override;
    int32_t RightEdge() const override;
    void MouseMove(int32_t x, int32_t y) override;
    std::shared_ptr<Picture> GetMouseDownHighlight() const override;
    std::shared_ptr<Picture> GetMouseNormalHighlight() const override;
    std::shared_ptr<Picture> GetMouseOverHighlight() const override;
    void SetZoom(double zoom) override;
    void SetLeft(int32_t value) override;
    void SetWidth(int32_t value) override;
    void SetHeight(int32_t value) override;
    void SetTop(int32_t value) override;
    // The project-file point text of all three kinds: left, top, width and height in picture pixels, each
    // divided by pZoom and rounded on its own.
    QString GetPointsForXML() const override;
    // Reads that text at pZoom: fields 1 to 4 times pZoom, the fraction dropped; a missing field is 0 and
    // fields after the fourth are ignored. A whole number read stays that picture value at every zoom.
    void SetPoints(const QString& text) override;

    // The eight handles of a selected shape, 10 pixels across at every zoom; hpos, vpos the scroll offsets.
    virtual void DrawHandles(Graphics& g, int32_t hpos, int32_t vpos);
    // Whether the content point lies in the 15 x 15 hit box of the handle centred at (hx, hy) from the anchor.
    // InHandle asks only for points within reach of some box, so an override may narrow the box, not widen it.
    virtual bool PtInHandle(int32_t x, int32_t y, int32_t hx, int32_t hy) const;
    // Makes width and height non-negative without changing the pixels covered.
    virtual void ConvertCoords();

protected:
    // The box in picture pixels, each stored value divided by pZoom and rounded on its own, as both the
    // area markup and the project file write it.
    struct PictureBox {
        int32_t left, top, width, height;
    };
    PictureBox pictureBox() const;
    // The first four fields of a comma-separated coordinate text as numbers: a field that is missing or not
    // a number is 0, a field that only begins with one reads that number.
    static std::array<double, 4> coordinateFields(const QString& text);

    // The fill of the drawing: the selection colour while selected, else the fore colour.
    QColor fillColour() const;
    // Puts the shape's picture, |width| x |height|, on g at its corner less the scroll offsets (at (-hpos,
    // -vpos) when atOrigin), rendering it first when PictureCache is absent or its size differs from the
    // signed extents (so an inside-out box renders at every draw). False when no picture could be made at
    // all; the caller then draws directly.
    std::pair<int64_t, int64_t> boxCorner(bool atOrigin) const;
    bool drawBoxPicture(Graphics& g, int32_t hpos, int32_t vpos, bool atOrigin, const ShapePicture::Render& render);
    // The same for a plain box or ellipse, through runsCache instead of a picture: the fill colour, framed
    // inside in BorderColor by the pen, at the opacity of Transparency; kept under the same staleness rule.
    void drawBoxRuns(Graphics& g, int32_t hpos, int32_t vpos, bool atOrigin, bool ellipse);
    // The oval and circle drawing: through the picture when throughPicture and neither extent is 0, with the
    // corners outside the ellipse cut away by the mask; else directly in the fore colour, filled or framed
    // by fill. Then the handles.
    void drawEllipse(Graphics& g, int32_t hpos, int32_t vpos, bool throughPicture);

    // The hit test of the ellipse inscribed in the bounds (oval and circle); a point on the ellipse is outside,
    // and a zero width or height has no inside.
    bool ellipseContains(int32_t x, int32_t y) const;

private:
    // The box in picture pixels that the last zoom change (or SetPoints) scaled to pZoom, with the stored
    // values it gave, in the order left, top, width, height. A stored value that still equals what the
    // scaling gave stands for exactly that picture value, so zooming out and back never moves the box; a
    // value changed since, by an edit at this zoom, stands for its nearest picture pixel.
    struct ZoomedBox {
        std::array<int32_t, 4> picture {};
        std::array<int32_t, 4> stored {};
        bool known = false;
    };
    ZoomedBox mZoomed;
    void rememberZoomed(const std::array<int32_t, 4>& picture);

    std::shared_ptr<Picture> highlight(const QColor& colour, int32_t opacity) const;
    // Width and height change together while Shift is down, and always for a circle.
    bool constrained() const;
};
