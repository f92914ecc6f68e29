// A small modal window that asks whether to save a document's changes before it closes and answers 1
// (Save), -1 (Don't Save) or 0 (Cancel, Escape, or closed without an answer). Return is Save; the Command
// (Ctrl) key with a lower-case "s", "d" or "c" pushes Save, Don't Save or Cancel.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

class SavePrompt : public QDialog {
    Q_OBJECT
public:
    explicit SavePrompt(QWidget* parent = nullptr);

    // Shows the window modally and answers once it is hidden.
    int32_t PromptToSave();

    int32_t result = 0;

    QLabel* prompt;
    QLabel* warning;
    QPushButton* Discard;
    QPushButton* Cancel;
    QPushButton* Save;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(int32_t value);
};
