// A shape the canvas created; undoing it removes the shape again.
#pragma once

#include "undo/UndoableAction.h"

#include <memory>

class sItem;

class ShapeCreatedAction : public UndoableAction {
public:
    explicit ShapeCreatedAction(UndoProvider* sender);
    ShapeCreatedAction(UndoProvider* sender, std::shared_ptr<sItem> Shape);

    QString ClassName() const override;

    std::shared_ptr<sItem> Shape;
};
