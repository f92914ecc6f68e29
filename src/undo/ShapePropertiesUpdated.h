// A change of a shape's properties. The caller passes detached copies of the shape after and before the
// change, so later edits of the live shape do not alter what undo restores.
#pragma once

#include "undo/UndoableAction.h"

#include <memory>

class sItem;

class ShapePropertiesUpdated : public UndoableAction {
public:
    explicit ShapePropertiesUpdated(UndoProvider* sender);
    // The new copy comes before the old one, unlike the fields.
    ShapePropertiesUpdated(
        UndoProvider* sender, int OriginalShapeIndex, std::shared_ptr<sItem> NewShape, std::shared_ptr<sItem> OldShape);

    QString ClassName() const override;

    std::shared_ptr<sItem> NewShape;
    std::shared_ptr<sItem> OldShape;
    // The shape's unique id, not its place in the list, so it is found after the list changed.
    int OriginalShapeIndex = 0;
};
