// One dragged polygon point: where the drag began, so that undo can put the point back.
#pragma once

#include "undo/UndoableAction.h"

#include <memory>

class sItem;

class PolygonPointMove : public UndoableAction {
public:
    explicit PolygonPointMove(UndoProvider* sender);
    // The point's index comes before its position, unlike the fields.
    PolygonPointMove(UndoProvider* sender, std::shared_ptr<sItem> Shape, int MyPoint, int x, int y);

    QString ClassName() const override;

    std::shared_ptr<sItem> Shape;
    int x = 0;
    int y = 0;
    // The place of the point's x value in the polygon's flat list of coordinates.
    int MyPoint = 0;
    // The canvas zoom the position was taken at; undo converts it to the zoom in force then.
    double zoom = 1.0;
    // The polygon's point text (picture pixels) at the same time: an undo at another zoom puts these back,
    // since a position rounded at one zoom does not always lead back to the same picture pixels.
    QString points;
};
