// The polygon hot spot: built one click at a time with a rubber-band last point, closed by a double-click
// and cleaned of repeated points and spikes, then moved whole or reshaped point by point.
#pragma once

#include "shapes/sItem.h"

#include <vector>

// Points holds a placeholder at index 0 and point k (from 1) at 2k - 1 (x) and 2k (y), the layout the
// polygon drawing and the coordinate texts share. A handle is the index of a point's x, so always odd.
// Coordinates are content coordinates at pZoom.
class sPolygon : public sItem {
public:
    using PointList = std::vector<int32_t>;

    PointList Points { 0 };
    int32_t LastPoint = 0; // kept for the record layout; nothing uses it
    bool Closed = false;
    // Set whenever points change shape (not on a plain move); the drawing clears it when it rebuilds.
    bool PointsAdjusted = false;

    std::shared_ptr<sItem> DetachedCopy() const override;
    void MoveObject(int32_t dx, int32_t dy) override;
    void MouseUp(int32_t x, int32_t y) override;
    // Even-odd rule over every edge, the closing one included, or within a point's handle.
    bool InBounds(int32_t x, int32_t y) override;
    // While unselected, appends the point (x + hpos, y + vpos) twice: the press and the new rubber band.
    void MouseDown(int32_t x, int32_t y, int32_t hpos, int32_t vpos) override;
    // Moves the last point (the rubber band) to the view point plus the recorded scroll offsets.
    void MouseDrag(int32_t x, int32_t y) override;
    bool isClosed() const override;
    // Closes whatever the value: ClearArtefacts, Closed, then selects the shape.
    void setClosed(bool value) override;
    bool HasStarted() const override;
    // The handle of the first point within 8 pixels on both axes, or 0; also stored in DraggingHandle.
    int32_t InHandle(int32_t x, int32_t y) override;
    bool InDrawArea(int32_t left, int32_t top, int32_t right, int32_t bottom) const override;
    std::optional<DrawBox> drawBox() const override;
    // Turns a just-started polygon (P, P) into the triangle P, P + (100, 0), P + (200, 100).
    void SetDefaultSize() override;
    QString ShapeType() const override;
    void MoveBy(int32_t dx, int32_t dy) override;
    int32_t LeftEdge() const override;
    int32_t TopEdge() const override;
    int32_t BottomEdge() const override;
    int32_t RightEdge() const override;
    // Asks for the four-way arrow cursor.
    void MouseMove(int32_t x, int32_t y) override;
    QString GetShapeTypeForHTML() const override;
    void SetZoom(double zoom) override;
    void SetPolyPoint(int32_t handle, int32_t x, int32_t y) override;
    // -1000000 for both coordinates when the handle names no point.
    void GetPointXY(int32_t handle, int32_t& x, int32_t& y) const override;

    // Three points or more: through the cached picture, rebuilt when PointsAdjusted is set; fewer are drawn
    // directly in the fore colour. A selected polygon then draws a handle on every point. origin is not used.
    void DrawInto(Graphics& g, int32_t hpos, int32_t vpos, bool origin) override;
    // x1,y1,x2,y2... in picture pixels: the stored list as it is at zoom 1.0 (an unpaired last value
    // included), else the complete pairs scaled by 1 / pZoom.
    qsizetype pointsForHTMLRoom() const override;
    char16_t* writePointsForHTML(char16_t* out) const override;
    char* writePointsForHTML(char* out) const override;
    // Reads a point text in picture pixels and scales it to pZoom; fewer than three numbers gain the points
    // (100, 150) and (200, 250). The values read stay those picture values at every zoom.
    void SetPoints(const QString& text) override;
    // The same text as GetPointsForHTML.
    QString GetPointsForXML() const override;
    // Reads a coordinate list as it stands, without the zoom, padded as SetPoints pads.
    void SetPointsFromHTML(const QString& coords) override;

    // Complete pairs only: an unpaired last value does not count.
    int32_t NumberOfPoints() const;
    // Point navigation around the ring: past the last comes 1, before 1 comes the last.
    int32_t NextPointAfter(int32_t k) const;
    int32_t PointBefore(int32_t k) const;
    // 0.0 for a point number that names no point.
    double DistanceToPoint(int32_t k, int32_t x, int32_t y) const;
    // Every caller passes one factor twice; factorY is not used.
    void Scale(double factorX, double factorY);
    // Moves one point by its handle and shows its new position in the help tag.
    void AdjustPoint(int32_t handle, int32_t dx, int32_t dy);
    int32_t XCenter() const;
    int32_t YCenter() const;
    // The points less (LeftEdge, TopEdge), and less (dx, dy), as new lists with their placeholder.
    PointList GetLocalPoints() const;
    PointList GetAdjustedPoints(int32_t dx, int32_t dy) const;
    // Multiplies every point by the factor and rounds, in place, when the list holds two points or more;
    // the placeholder and an unpaired last value stay. Returns the list it was given.
    static PointList& ScalePoly(double factor, PointList& list);

    // Removes repeated points (the last against the first too) and out-and-back spikes.
    void ClearArtefacts();
    // Removes point k; a number above the count removes the last point, 0 the first.
    void RemovePoint(int32_t k);

private:
    template <typename Char> Char* writeCoordinates(Char* out) const;
    // The points in picture pixels: at zoom 1.0 the list as it is; else the complete pairs, each value that
    // still equals what the last scaling to pZoom gave being the picture value it was scaled from, and any
    // other (moved at this zoom) its nearest picture pixel. The placeholder and an unpaired last value stay.
    PointList picturePoints() const;
    // Scales the picture points to pZoom as ScalePoly does and remembers both lists.
    void scaleFromPicture(const PointList& picture);
    // The picture points the last scaling started from and the stored points it gave.
    PointList mZoomedFrom;
    PointList mZoomedTo;
    struct Box {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    Box bounds() const;
    // The box of every value InBounds can hit, reach of the handles included, kept with the points it was
    // made from: Points is open to everyone, so the box is checked against a copy rather than trusted.
    struct HitBox {
        PointList of;
        int64_t left = 0, top = 0, right = -1, bottom = -1;
    };
    const HitBox& hitBox() const;
    mutable HitBox mHitBox;
    bool samePoint(int32_t a, int32_t b) const;
    bool nearPoint(int32_t index, int32_t x, int32_t y) const;
};
