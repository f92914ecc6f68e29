// The framework's radio button: one whose value code can set either way. Radio buttons with the same
// parent form one group, and turning one on turns the others off; a click turns a button on, never
// off. Qt's own exclusive groups refuse to turn the last button of a group off by code, which windows
// need (an inspector with no shape shows both of its choices off), so the group is kept here instead.
#pragma once

#include <QRadioButton>

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    explicit RadioButton(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;

private:
    void turnOthersOff();
};
