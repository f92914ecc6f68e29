// The slider's quiet setter.
#include "controls/EnhanceSlider.h"

#include <QScopedValueRollback>

// Relays Qt's valueChanged as ValueChangedEvent unless the quiet flag is set.
EnhanceSlider::EnhanceSlider(QWidget* parent)
    : EnhanceSlider(Qt::Horizontal, parent)
{
}

EnhanceSlider::EnhanceSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (!DontFireChange)
            Q_EMIT ValueChangedEvent();
    });
}

void EnhanceSlider::SetValueNoChange(int32_t value)
{
    // setValue emits valueChanged before it returns; the rollback then restores the flag's
    // previous value.
    QScopedValueRollback quiet(DontFireChange, true);
    setValue(value);
}
