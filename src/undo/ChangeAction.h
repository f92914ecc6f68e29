// A generic change of one value: the value to go back to, the value after the change and the position
// it applies to. The undo-aware window records a radio button's selection with it.
#pragma once

#include "undo/UndoableAction.h"

#include <QVariant>
#include <cstdint>

class ChangeAction : public UndoableAction {
public:
    explicit ChangeAction(UndoProvider* sender);
    // Every one-value form stores its value in oldContents.
    ChangeAction(UndoProvider* sender, const QVariant& value);
    ChangeAction(UndoProvider* sender, int32_t pos, const QVariant& value);
    ChangeAction(UndoProvider* sender, int32_t pos, const QVariant& oldValue, const QVariant& newValue);

    QString ClassName() const override;

    void Changed(const QVariant& value);
    void Changed(int32_t pos, const QVariant& oldValue, const QVariant& newValue);

    QVariant oldContents;
    QVariant newContents; // set only by the four-value forms
    int32_t pos = 0;
};
