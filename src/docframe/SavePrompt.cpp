// The save prompt's layout, buttons and key equivalents.
#include "docframe/SavePrompt.h"

#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/RuntimeExceptionPlus1.h"
#include "core/kCommonStrings.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The typed key as a character, also when Ctrl turned the event's text into a control code.
QChar typedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint())
        return text.at(0);
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar letter(QLatin1Char(char('a' + (key - Qt::Key_A))));
        return event.modifiers().testFlag(Qt::ShiftModifier) ? letter.toUpper() : letter;
    }
    return QChar();
}

// Each text's key and its English text.
constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "SavePrompt.kPrompt"),
        "Do you want to save changes to this document before closing?" },
    { QT_TRANSLATE_NOOP("Plotweave", "SavePrompt.kWarning"), "If you don't save, your changes will be lost." },
};

using Text = LocalizedStrings::Text<kTexts>;

constexpr Text kPrompt { "SavePrompt.kPrompt" };
constexpr Text kWarning { "SavePrompt.kWarning" };

}

SavePrompt::SavePrompt(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SavePrompt"));
    setWindowTitle(QString());
    setModal(true);
    resize(450, 130);
    setMinimumSize(64, 64);

    auto* appIcon = new QWidget(this); // the icon's place; nothing is drawn in it
    appIcon->setObjectName(QStringLiteral("appIcon"));
    appIcon->setGeometry(20, 14, 64, 64);

    prompt = new QLabel(kPrompt(), this);
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setGeometry(100, 14, 330, 32);
    prompt->setWordWrap(true);
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);

    warning = new QLabel(kWarning(), this);
    warning->setObjectName(QStringLiteral("warning"));
    warning->setGeometry(100, 56, 330, 16);
    warning->setWordWrap(true);
    // The small system font: 11 points beside a 13-point system font, so the same proportion of ours.
    QFont small = warning->font();
    small.setPointSizeF(small.pointSizeF() * 11.0 / 13.0);
    warning->setFont(small);

    Discard = new QPushButton(MDGlobals::kDontSave(), this);
    Discard->setObjectName(QStringLiteral("Discard"));
    Discard->setGeometry(100, 90, 110, 20);
    Discard->setAutoDefault(false);
    Cancel = new QPushButton(kCommonStrings::kCancel(), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setGeometry(258, 90, 80, 20);
    Cancel->setAutoDefault(false);
    Save = new QPushButton(kCommonStrings::kSave(), this);
    Save->setObjectName(QStringLiteral("Save"));
    Save->setGeometry(350, 90, 80, 20);
    Save->setDefault(true);

    connect(Save, &QPushButton::clicked, this, [this] { answer(1); });
    connect(Discard, &QPushButton::clicked, this, [this] { answer(-1); });
    connect(Cancel, &QPushButton::clicked, this, [this] { answer(0); });
}

void SavePrompt::answer(int32_t value)
{
    result = value;
    hide();
}

int32_t SavePrompt::PromptToSave()
{
    try {
        result = 0;
        Seams::dialogs().runModal(*this);
        return result;
    } catch (RuntimeException& e) {
        RuntimeExceptionPlus1::Cascade(e, QStringLiteral("SavePrompt.PromptToSave"));
    }
}

void SavePrompt::keyPressEvent(QKeyEvent* event)
{
    // The modifiers the key came with: the state of the keyboard when that key was typed.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const QChar typed = typedCharacter(*event);
        for (QPushButton* button : { Cancel, Discard, Save }) {
            if (!typed.isNull() && typed == button->text().toLower().at(0)) {
                button->click();
                return;
            }
        }
    }
    // Return and Escape reach the default and cancel buttons here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
