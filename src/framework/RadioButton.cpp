// Radio buttons grouped by their parent, with the group kept by hand.
#include "framework/RadioButton.h"

RadioButton::RadioButton(QWidget* parent)
    : RadioButton(QString(), parent)
{
}

RadioButton::RadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    setAutoExclusive(false);
    // Connected first, so the group is settled before anyone else hears of the change.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            turnOthersOff();
    });
}

void RadioButton::nextCheckState()
{
    if (!isChecked())
        setChecked(true);
}

void RadioButton::turnOthersOff()
{
    QWidget* group = parentWidget();
    if (!group)
        return;
    const QList<RadioButton*> buttons = group->findChildren<RadioButton*>(Qt::FindDirectChildrenOnly);
    for (RadioButton* other : buttons) {
        if (other != this && other->isChecked())
            other->setChecked(false);
    }
}
