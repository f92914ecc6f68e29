// A radio button that takes part in undo: when it is selected it reports the selection to the undo
// provider that contains it (its window when it sits directly in the window, else its parent control),
// which can turn it into an undoable "Selection". It is a provider itself: Undo of a ChangeAction turns
// its value over, and FireModifiedEvent names an action and raises Modified with it.
#pragma once

#include "framework/RadioButton.h"
#include "undo/UndoProvider.h"

#include <memory>

class UndoableAction;

class UndoableRadioButton : public RadioButton, public UndoProvider {
    Q_OBJECT
public:
    explicit UndoableRadioButton(QWidget* parent = nullptr);
    explicit UndoableRadioButton(const QString& text, QWidget* parent = nullptr);

    void Undo(const std::shared_ptr<UndoableAction>& action) override;
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& name) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    // Raised when the button is turned on, after the provider has heard of it.
    void Action();
    void Modified(std::shared_ptr<UndoableAction> action);
    // Raised once, when the button opens (its first polish).
    void Open();

protected:
    // The handlers of the radio button's open and action events.
    virtual void OpenHandler();
    virtual void ActionHandler();

    // The provider the selection is reported to, or nullptr: the window when the button sits directly in
    // it (for a main window, in its central widget) and the window is a provider, else the parent control
    // when that is one. A window behind a parent control that is not a provider is not consulted.
    UndoProvider* containingProvider() const;

    bool event(QEvent* event) override;

private:
    bool mOpened = false;
};
