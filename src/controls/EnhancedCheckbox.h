// A check box that code can set without the change coming back to the host as the user's: Action is
// raised for every change of value (a click or a plain setChecked), but not for one made through
// SetValueNoAction.
#pragma once

#include <QCheckBox>

class EnhancedCheckbox : public QCheckBox {
    Q_OBJECT
public:
    explicit EnhancedCheckbox(QWidget* parent = nullptr);
    explicit EnhancedCheckbox(const QString& text, QWidget* parent = nullptr);

    void SetValueNoAction(bool value);

Q_SIGNALS:
    void Action();

private:
    bool DontFireAction = false;
};
