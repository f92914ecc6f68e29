// The tip window.
#include "feedback/WNDNotesWarning.h"

#include "controls/ControlFont.h"
#include "core/LocalizedStrings.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "core/kCommonStrings.h"
#include "framework/Picture.h"
#include "framework/SingleWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {

// Shows numbered tips in a window that fades in and out, and remembers which ones the user turned
// off. instance() finds or makes the window; ShowTip fills it and starts the fade-in. The button
// and Escape both end in close(), so closeEvent decides: Event_CancelClose stores the box and may
// start a fade-out, closes during that fade are ignored, and the close sent by the finished fade
// is accepted. mLeaving marks the fade-out, mGoing the final close. iconName gives an empty name
// for an unknown kind, which ShowTip turns into no icon.
QString iconName(int32_t kind)
{
    switch (kind) {
    case WNDNotesWarning::Lightbulb:
        return QStringLiteral("lightbulb.png");
    case WNDNotesWarning::Caution:
        return QStringLiteral("caution.png");
    case WNDNotesWarning::Question:
        return QStringLiteral("question.png");
    default:
        return QString();
    }
}

}

WNDNotesWarning* WNDNotesWarning::instance()
{
    // A window that is fading out has its close decided already, so a tip put into it would vanish
    // with it.
    WNDNotesWarning* window = SingleWindows::find<WNDNotesWarning>();
    if (!window || window->mLeaving)
        window = SingleWindows::hold(new WNDNotesWarning(QApplication::activeWindow()));
    return window;
}

WNDNotesWarning::WNDNotesWarning(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WNDNotesWarning"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDNotesWarning.Title"), QStringLiteral("Note!")));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(332, 205);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(23, 19, 48, 48);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StaticText1 = new QLabel(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDNotesWarning.StaticText1"),
                                 QStringLiteral("Did You Know?!")),
        this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(83, 19, 229, 45);
    StaticText1->setFont(ControlFont::make(QStringLiteral("System"), 28));

    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setGeometry(23, 76, 289, 77);
    EditField1->setReadOnly(true);
    EditField1->setFocusPolicy(Qt::NoFocus);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setFont(ControlFont::make(QStringLiteral("System"), 10));

    chkHideTip = new QCheckBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDNotesWarning.chkHideTip"),
                                   QStringLiteral("Don't show this tip again")),
        this);
    chkHideTip->setObjectName(QStringLiteral("chkHideTip"));
    chkHideTip->setGeometry(23, 165, 225, 20);

    PushButton1 = new QPushButton(kCommonStrings::kOK(), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(232, 165, 80, 20);
    PushButton1->setDefault(true);

    connect(PushButton1, &QPushButton::clicked, this, &WNDNotesWarning::PushButton1_Action);
    // A close that comes with the application's quit cannot wait for a fade: the event loop is ending.
    qApp->installEventFilter(this);
}

void WNDNotesWarning::ShowTip(int32_t tipNumber, int32_t kind, const QString& text)
{
    // Hiding first makes isVisible() false, so the close() below for a turned-off tip ends at once
    // instead of fading out.
    hide();
    pTipID = tipNumber;
    if (Settings::HideTip(tipNumber).value()) {
        close();
        return;
    }
    const QString icon = iconName(kind);
    const std::shared_ptr<Picture> picture = icon.isEmpty() ? nullptr : Resources::GetPNGPicture(icon);
    // A reused window may still carry an earlier tip's icon, so a null picture has to clear the
    // label.
    Canvas1->setPixmap(picture ? QPixmap::fromImage(picture->toImage()) : QPixmap());
    EditField1->setPlainText(text);

    // Fully transparent before show(), or the window would flash up before the fade-in.
    setWindowOpacity(0.0);
    show();
    fadeTo(1.0);
}

void WNDNotesWarning::PushButton1_Action()
{
    close();
}

// Going through close() rather than the base class's reject() brings Escape into closeEvent, where
// the box is stored and the fade starts.
void WNDNotesWarning::reject()
{
    close();
}

bool WNDNotesWarning::Event_CancelClose(bool appQuitting)
{
    // An unticked box writes nothing, so closing a tip does not turn it back on.
    if (chkHideTip->isChecked())
        Settings::HideTip(pTipID).set(true);
    // False lets the close go through at once: there is no time to fade on quit, nothing to see
    // when hidden, and no fade at a length of 0.
    if (appQuitting || !isVisible() || mFadeMilliseconds <= 0)
        return false;
    mLeaving = true;
    fadeTo(0.0);
    return true;
}

void WNDNotesWarning::closeEvent(QCloseEvent* event)
{
    if (mGoing) {
        event->accept();
        return;
    }
    // A further close during the fade-out must not start the fade again from the beginning.
    if (mLeaving) {
        event->ignore();
        return;
    }
    if (Event_CancelClose(mQuitting)) {
        event->ignore();
        return;
    }
    mGoing = true;
    event->accept();
}

bool WNDNotesWarning::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::Quit)
        mQuitting = true;
    return QDialog::eventFilter(watched, event);
}

void WNDNotesWarning::fadeTo(double opacity)
{
    // Stopping a fade midway does not emit finished, so a replaced fade-out cannot close the
    // window.
    if (mFade)
        mFade->stop();
    delete mFade;
    if (mFadeMilliseconds <= 0) {
        setWindowOpacity(opacity);
        return;
    }
    mFade = new QPropertyAnimation(this, "windowOpacity", this);
    mFade->setDuration(mFadeMilliseconds);
    // Starting from the present opacity avoids a jump: a tip closed at 0.5 during its fade-in goes
    // from 0.5 to 0.
    mFade->setStartValue(windowOpacity());
    mFade->setEndValue(opacity);
    if (opacity == 0.0) {
        connect(mFade, &QPropertyAnimation::finished, this, [this] {
            // Set before close(), since closeEvent would otherwise see mLeaving and ignore this
            // close too.
            mGoing = true;
            close();
        });
    }
    mFade->start();
}
