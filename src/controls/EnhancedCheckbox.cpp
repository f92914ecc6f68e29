// The check box's quiet setter.
#include "controls/EnhancedCheckbox.h"

#include <QScopedValueRollback>

EnhancedCheckbox::EnhancedCheckbox(QWidget* parent)
    : EnhancedCheckbox(QString(), parent)
{
}

EnhancedCheckbox::EnhancedCheckbox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (!DontFireAction)
            Q_EMIT Action();
    });
}

void EnhancedCheckbox::SetValueNoAction(bool value)
{
    // Qt reports the change synchronously, inside setChecked, so the flag covers exactly that report.
    QScopedValueRollback quiet(DontFireAction, true);
    setChecked(value);
}
