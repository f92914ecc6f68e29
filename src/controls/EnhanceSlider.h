// A slider that code can set without the change coming back to the host as the user's:
// ValueChangedEvent is raised for every change of value (the user, or a plain setValue), but not for
// one made through SetValueNoChange. (The event is the framework's ValueChanged, renamed so that it
// cannot be mistaken for Qt's valueChanged.)
#pragma once

#include <QSlider>
#include <cstdint>

class EnhanceSlider : public QSlider {
    Q_OBJECT
public:
    explicit EnhanceSlider(QWidget* parent = nullptr);
    explicit EnhanceSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetValueNoChange(int32_t value);

Q_SIGNALS:
    void ValueChangedEvent();

private:
    bool DontFireChange = false;
};
