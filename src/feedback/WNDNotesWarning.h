// The tip window: a numbered hint with an icon and the box "Don't show this tip again". A tip the user
// turned off (preference "HideTip_<n>") never shows again. The window fades in without holding up its
// caller and fades out before it goes. At most one exists; closing destroys it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPropertyAnimation;
class QPushButton;

class WNDNotesWarning : public QDialog {
    Q_OBJECT
public:
    // The icon kinds; any other number shows no icon.
    enum Kind { Lightbulb = 0, Caution = 1, Question = 2 };

    // The existing window, or a new hidden one placed over the active window.
    static WNDNotesWarning* instance();

    // Shows the tip with the kind's icon and the text, fading in; returns at once. A tip the user turned
    // off closes the window instead.
    void ShowTip(int32_t tipNumber, int32_t kind, const QString& text);

    // The length of each fade; 300 ms unless changed (tests use 0 or a long one).
    void setFadeMilliseconds(int milliseconds) { mFadeMilliseconds = milliseconds; }

protected:
    // Stores the box's choice and starts the fade-out; true while the window stays to finish the fade.
    virtual bool Event_CancelClose(bool appQuitting);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    // Escape closes the tip as its OK button does, the box's choice kept.
    void reject() override;

private:
    explicit WNDNotesWarning(QWidget* parent);
    void PushButton1_Action();
    void fadeTo(double opacity);

    int32_t pTipID = 0;
    int mFadeMilliseconds = 300;
    bool mQuitting = false;
    bool mLeaving = false; // fading out: the next tip gets a new window
    bool mGoing = false; // the close was decided; the next close event lets the window go

    QLabel* Canvas1;
    QLabel* StaticText1;
    QPlainTextEdit* EditField1;
    QCheckBox* chkHideTip;
    QPushButton* PushButton1;
    QPointer<QPropertyAnimation> mFade;
};
