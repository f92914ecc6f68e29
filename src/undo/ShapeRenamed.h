// A shape's change of name.
#pragma once

#include "undo/UndoableAction.h"

class ShapeRenamed : public UndoableAction {
public:
    explicit ShapeRenamed(UndoProvider* sender);
    // The new name comes before the old one, unlike the fields.
    ShapeRenamed(UndoProvider* sender, int ShapeIndex, const QString& NewName, const QString& OldName);

    QString ClassName() const override;

    // The shape's unique id, not its place in the list, so it is found after the list changed.
    int ShapeIndex = 0;
    QString OldName;
    QString NewName;
};
