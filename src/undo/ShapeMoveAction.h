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
};
