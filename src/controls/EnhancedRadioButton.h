// A radio button that code can set without the change coming back to the host as the user's: Action is
// raised when the button is turned on (by a click or a plain setChecked), but not when it is set through
// SetValueNoAction. Turning it on turns the other radio buttons of its group off, quietly; code may turn
// every button of a group off.
#pragma once

#include "framework/RadioButton.h"

class EnhancedRadioButton : public RadioButton {
    Q_OBJECT
public:
    explicit EnhancedRadioButton(QWidget* parent = nullptr);
    explicit EnhancedRadioButton(const QString& text, QWidget* parent = nullptr);

    void SetValueNoAction(bool value);

Q_SIGNALS:
    void Action();

private:
    bool DontFireAction = false;
};
