// Key events become the legacy one-character key texts: arrows 28-31, Backspace 8, Return 13, and the
// letter itself under Command.
#include "framework/KeyText.h"
#include "support/TestMain.h"

#include <QKeyEvent>

// Each row makes a key press by hand and hands it to KeyText::fromEvent, so no window or focus is
// involved. The text given with a row is what the event itself carries, and it often differs from
// the result.
class tst_KeyText : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void keyText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Arrow events carry no text here, so the codes 28 to 31 must come from the key.
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << QString() << QString(QChar(28));
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << QString() << QString(QChar(29));
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << QString() << QString(QChar(30));
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << QString() << QString(QChar(31));
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << QString("\b") << QString(QChar(8));
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << QString("\r") << QString(QChar(13));
        QTest::newRow("letter") << int(Qt::Key_G) << 0 << QString("g") << QString("g");
        // With Control held the event's text is the control character 3, so the letter has to be
        // taken from the key, and in lower case.
        QTest::newRow("ctrl letter") << int(Qt::Key_C) << int(Qt::ControlModifier) << QString(QChar(3)) << QString("c");
        QTest::newRow("ctrl equals") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << QString() << QString("=");
        QTest::newRow("ctrl minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << QString() << QString("-");
        // A modifier pressed alone is no character and gives an empty text.
        QTest::newRow("shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString() << QString();
    }
    void keyText()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The modifiers travel through the table as a plain number and are turned back into flags
        // here.
        QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(KeyText::fromEvent(e), expected);
    }
};

PW_TEST_MAIN(tst_KeyText)
#include "tst_KeyText.moc"
