// The save prompt answers 1, -1 or 0 by its buttons, Return and Escape, and Ctrl with a lower-case s, d or
// c; other keys push nothing, and closing it without an answer is Cancel.
#include "docframe/SavePrompt.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>

// Checks what SavePrompt::PromptToSave() returns for each row of a table of clicks and keys, and
// then the fixed layout of the dialog. The call is modal, so answers() first queues a handler with
// the fake dialog service. That handler receives the dialog, plays the row's input, notes whether
// the dialog is still open and closes it if so. The return value and the noted state are compared
// after the call has come back.
class tst_SavePrompt : public TestSupport::TestCase {
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QString>("button"); // clicked with the mouse, when not empty
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("character"); // typed as a character, when not empty
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("result");
        // A row plays the first input that is set: the button, then the key, then the character.
        // Buttons are found by object name, so the one for Don't Save is called "Discard".
        QTest::newRow("click Save") << QStringLiteral("Save") << 0 << QString() << false << true << 1;
        QTest::newRow("click Don't Save") << QStringLiteral("Discard") << 0 << QString() << false << true << -1;
        QTest::newRow("click Cancel") << QStringLiteral("Cancel") << 0 << QString() << false << true << 0;
        QTest::newRow("Return") << QString() << int(Qt::Key_Return) << QString() << false << true << 1;
        QTest::newRow("Escape") << QString() << int(Qt::Key_Escape) << QString() << false << true << 0;
        QTest::newRow("Ctrl+s") << QString() << 0 << QStringLiteral("s") << true << true << 1;
        QTest::newRow("Ctrl+d") << QString() << 0 << QStringLiteral("d") << true << true << -1;
        // This row and the upper-case rows below all give 0. The answered column tells them apart:
        // Ctrl+c pushes Cancel, while Ctrl+S leaves the dialog open until the handler closes it.
        QTest::newRow("Ctrl+c") << QString() << 0 << QStringLiteral("c") << true << true << 0;
        QTest::newRow("Ctrl+S upper case") << QString() << 0 << QStringLiteral("S") << true << false << 0;
        QTest::newRow("Ctrl+D upper case") << QString() << 0 << QStringLiteral("D") << true << false << 0;
        QTest::newRow("s alone") << QString() << 0 << QStringLiteral("s") << false << false << 0;
        QTest::newRow("d alone") << QString() << 0 << QStringLiteral("d") << false << false << 0;
        QTest::newRow("closed without an answer") << QString() << 0 << QString() << false << false << 0;
    }
    void answers()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, character);
        QFETCH(bool, control);
        QFETCH(bool, answered);
        QFETCH(int, result);
        bool stillOpen = false;
        // Queued before PromptToSave() is called, because the handler runs inside that call. It
        // can therefore write to the local stillOpen by reference.
        TestSupport::dialogs().modalHandlers.enqueue([&](QDialog& dialog) {
            // The handler shows the dialog itself and waits for it to be exposed, so that the
            // simulated input reaches a window on the screen.
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
            // Characters go through the overload that takes a char, which keeps their case.
            // Qt::Key has a single value for s and S, so the upper-case rows could not be written
            // with it.
            if (!button.isEmpty())
                QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
            else if (key != 0)
                QTest::keyClick(&dialog, Qt::Key(key), modifiers);
            else if (!character.isEmpty())
                QTest::keyClick(&dialog, character.at(0).toLatin1(), modifiers);
            // A dialog that is still visible has taken the input without pushing a button. Closing
            // it rejects it, which has to come out as 0.
            stillOpen = dialog.isVisible();
            if (stillOpen)
                dialog.close();
            return dialog.result();
        });
        SavePrompt prompt;
        QCOMPARE(prompt.PromptToSave(), result);
        QCOMPARE(stillOpen, !answered);
    }

    void layout()
    {
        SavePrompt prompt;
        QCOMPARE(prompt.size(), QSize(450, 130));
        QCOMPARE(prompt.prompt->text(), QStringLiteral("Do you want to save changes to this document before closing?"));
        QCOMPARE(prompt.warning->text(), QStringLiteral("If you don't save, your changes will be lost."));
        // The button row ends 20 pixels above the lower edge (90 + 20 = 110 of 130), and Save ends
        // 20 pixels before the right one (350 + 80 = 430 of 450). Discard stands apart, with 48
        // pixels to Cancel against 12 between Cancel and Save.
        QCOMPARE(prompt.Discard->geometry(), QRect(100, 90, 110, 20));
        QCOMPARE(prompt.Cancel->geometry(), QRect(258, 90, 80, 20));
        QCOMPARE(prompt.Save->geometry(), QRect(350, 90, 80, 20));
        // Return pushes the default button, so the "Return" row above depends on this.
        QVERIFY(prompt.Save->isDefault());
        QVERIFY(prompt.prompt->font().bold());
    }
};

PW_TEST_MAIN(tst_SavePrompt)
#include "tst_SavePrompt.moc"
