// The undoable radio button: reporting a selection, and taking one back.
#include "controls/UndoableRadioButton.h"

#include "core/RuntimeExceptionPlus1.h"
#include "framework/ControlOpen.h"
#include "undo/ChangeAction.h"

#include <QMainWindow>

UndoableRadioButton::UndoableRadioButton(QWidget* parent)
    : UndoableRadioButton(QString(), parent)
{
}

UndoableRadioButton::UndoableRadioButton(const QString& text, QWidget* parent)
    : RadioButton(text, parent)
{
    // Listens to toggled, not clicked, so a selection made by code is reported like one made by
    // the user. Only turning on counts: when another button of the group takes over, this one
    // going off reports nothing.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            ActionHandler();
    });
}

bool UndoableRadioButton::event(QEvent* event)
{
    const bool result = RadioButton::event(event);
    if (ControlOpen::opensNow(event, mOpened))
        OpenHandler();
    return result;
}

void UndoableRadioButton::OpenHandler()
{
    try {
        Q_EMIT Open();
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoableRadioButton.Open"));
    }
}

void UndoableRadioButton::ActionHandler()
{
    // Exceptions from the provider or from a handler of Action are caught here and passed to
    // Cascade with the event's name. If the provider throws, Action is not raised.
    try {
        if (UndoProvider* provider = containingProvider())
            provider->FireModifiedEvent(std::make_shared<UndoableAction>(this), QStringLiteral("Selection"));
        Q_EMIT Action();
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoableRadioButton.Action"));
    }
}

UndoProvider* UndoableRadioButton::containingProvider() const
{
    QWidget* parent = parentWidget();
    if (!parent)
        return nullptr;
    QWidget* win = window();
    const auto* main = qobject_cast<const QMainWindow*>(win);
    const bool inWindow = parent == win || (main && parent == main->centralWidget());
    if (inWindow) {
        // UndoProvider is a plain interface beside the widget class, so a cross cast is needed to
        // find it. If the window isn't a provider, the parent is still asked below, which may be
        // the central widget.
        if (auto* provider = dynamic_cast<UndoProvider*>(win))
            return provider;
    }
    return dynamic_cast<UndoProvider*>(parent);
}

void UndoableRadioButton::Undo(const std::shared_ptr<UndoableAction>& action)
{
    try {
        // Other kinds of action are ignored. Turning the button on here also goes through toggled,
        // so ActionHandler reports it as a new selection.
        if (std::dynamic_pointer_cast<ChangeAction>(action))
            setChecked(!isChecked());
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoableRadioButton.Undo"));
    }
}

void UndoableRadioButton::FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name)
{
    try {
        if (!action)
            throw NilObjectException(QStringLiteral("No action to report"));
        // Named before the signal, so that receivers of Modified can already read the menu text.
        action->menuText = name;
        Q_EMIT Modified(action);
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoableRadioButton.FireModifiedEvent"));
    }
}

void UndoableRadioButton::EndCurrentAction() { }

QString UndoableRadioButton::ClassName() const
{
    return QStringLiteral("UndoableRadioButton");
}
