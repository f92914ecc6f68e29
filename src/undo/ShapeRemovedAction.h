// A shape the canvas removed. The action keeps the shape alive so that undo can put it back.
#pragma once

#include "undo/UndoableAction.h"

#include <memory>

class sItem;

class ShapeRemovedAction : public UndoableAction {
public:
    explicit ShapeRemovedAction(UndoProvider* sender);
    ShapeRemovedAction(UndoProvider* sender, std::shared_ptr<sItem> Shape);

    QString ClassName() const override;

    std::shared_ptr<sItem> Shape;
};
