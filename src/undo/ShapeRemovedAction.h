// A shape the canvas removed. The action keeps the shape alive so that undo can put it back where it stood.
#pragma once

#include "undo/UndoableAction.h"

#include <cstdint>
#include <memory>

class sItem;

class ShapeRemovedAction : public UndoableAction {
public:
    explicit ShapeRemovedAction(UndoProvider* sender);
    ShapeRemovedAction(UndoProvider* sender, std::shared_ptr<sItem> Shape);

    QString ClassName() const override;

    std::shared_ptr<sItem> Shape;
    // The shape's index in the drawing order when it left; the order decides which area wins where areas
    // overlap. Negative for a record that does not know it: the shape then returns on top.
    int32_t place = -1;
};
