// A shape's bounds before a move or resize, recorded by the canvas so that undo can put it back.
#pragma once

#include "undo/UndoableAction.h"

#include <memory>

class sItem;

class ShapeMoveAction : public UndoableAction {
public:
    explicit ShapeMoveAction(UndoProvider* sender);
    ShapeMoveAction(UndoProvider* sender, std::shared_ptr<sItem> Shape, int x, int y, int width, int height);

    QString ClassName() const override;

    std::shared_ptr<sItem> Shape;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The canvas zoom the bounds were taken at; undo converts them to the zoom in force then.
    double zoom = 1.0;
    // The shape's point text (picture pixels) at the same time: an undo at another zoom puts these back,
    // since bounds rounded at one zoom do not always lead back to the same picture pixels.
    QString points;
};
