// The radio button's quiet setter.
#include "controls/EnhancedRadioButton.h"

#include <QScopedValueRollback>

// Passes Qt's toggled on as Action, but only for turning on and while the quiet flag is down.
EnhancedRadioButton::EnhancedRadioButton(QWidget* parent)
    : EnhancedRadioButton(QString(), parent)
{
}

EnhancedRadioButton::EnhancedRadioButton(const QString& text, QWidget* parent)
    : RadioButton(text, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && !DontFireAction)
            Q_EMIT Action();
    });
}

void EnhancedRadioButton::SetValueNoAction(bool value)
{
    // Must outlive setChecked, which emits toggled before it returns.
    QScopedValueRollback quiet(DontFireAction, true);
    setChecked(value);
}
