// The seams answer through the fakes in tests, key texts follow the legacy codes, and an exception
// that escapes an event handler never unwinds through Qt.
#include "core/RuntimeExceptionPlus1.h"
#include "framework/Application.h"
#include "framework/KeyText.h"
#include "framework/Seams.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <QKeyEvent>

class tst_Seams : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void dialogsAnswerFromTheQueue()
    {
        FakeDialogs& d = TestSupport::dialogs();
        d.messageAnswers.enqueue(MessageAnswer::Cancel);
        MessageRequest r;
        r.message = QStringLiteral("Save changes?");
        r.cancelVisible = true;
        QCOMPARE(Seams::dialogs().showMessage(r), MessageAnswer::Cancel);
        Seams::dialogs().msgBox(QStringLiteral("Done"));
        QCOMPARE(d.messageTexts(), (QStringList { QStringLiteral("Save changes?"), QStringLiteral("Done") }));

        d.fileAnswers.enqueue(QStringLiteral("/tmp/a.png"));
        QCOMPARE(Seams::dialogs().chooseOpenFile({}), QStringLiteral("/tmp/a.png"));
        QCOMPARE(Seams::dialogs().chooseOpenFile({}), QString()); // empty queue: cancelled
        QCOMPARE(Seams::dialogs().popupMenu({ MenuEntry { QStringLiteral("Cut") } }, QPoint(1, 2)), -1);
        QCOMPARE(Seams::dialogs().pickColor(Qt::red, QString()), std::nullopt);
        Seams::dialogs().beep();
        QCOMPARE(d.beeps, 1);
    }

    void clockAndInputAreScripted()
    {
        TestSupport::clock().now = 500;
        TestSupport::input().shift = true;
        QCOMPARE(Seams::clock().ticks(), int64_t(500));
        QVERIFY(Seams::input().shiftDown());
        Seams::helpTags().showTag(1, 2, QStringLiteral("Width: 20"));
        Seams::helpTags().showTag(1, 2, QString());
        QCOMPARE(TestSupport::helpTags().shown.size(), 1);
    }

    void keyText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << QString() << QString(QChar(28));
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << QString() << QString(QChar(29));
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << QString() << QString(QChar(30));
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << QString() << QString(QChar(31));
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << QString("\b") << QString(QChar(8));
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << QString("\r") << QString(QChar(13));
        QTest::newRow("letter") << int(Qt::Key_G) << 0 << QString("g") << QString("g");
        QTest::newRow("ctrl letter") << int(Qt::Key_C) << int(Qt::ControlModifier) << QString(QChar(3))
                                     << QString("c");
        QTest::newRow("ctrl equals") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << QString() << QString("=");
        QTest::newRow("ctrl minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << QString() << QString("-");
        QTest::newRow("shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString() << QString();
    }
    void keyText()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(KeyText::fromEvent(e), expected);
    }

    void cascadeKeepsTheSameObject()
    {
        OutOfBoundsException* seen = nullptr;
        try {
            try {
                try {
                    throw OutOfBoundsException(QStringLiteral("x"));
                } catch (RuntimeException& e) {
                    seen = static_cast<OutOfBoundsException*>(&e);
                    RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoStack.Undo"));
                }
            } catch (RuntimeException& e) {
                QCOMPARE(&e, seen);
                RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoWindow.EditUndo"));
            }
        } catch (RuntimeException& e) {
            QCOMPARE(&e, seen);
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QStringLiteral("\nUndoStack.Undo\nUndoWindow.EditUndo"));
            QCOMPARE(RuntimeExceptionPlus1::type(e), QStringLiteral("OutOfBoundsException"));
            return;
        }
        QFAIL("the exception did not arrive");
    }

    void typeNames_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("expected");
        QTest::newRow("search pattern before regex") << 0 << "RegExSearchPatternException";
        QTest::newRow("regex") << 1 << "RegExException";
        QTest::newRow("xml parse") << 2 << "XMLException";
        QTest::newRow("xml dom") << 3 << "XMLDOMException";
        QTest::newRow("nil") << 4 << "NilObjectException";
        QTest::newRow("plain") << 5 << "Unknown exception type (possibly from a plugin)";
    }
    void typeNames()
    {
        QFETCH(int, which);
        QFETCH(QString, expected);
        std::unique_ptr<RuntimeException> e;
        switch (which) {
        case 0: e = std::make_unique<RegExSearchPatternException>(); break;
        case 1: e = std::make_unique<RegExException>(); break;
        case 2: e = std::make_unique<XmlException>(QString(), QString(), QString()); break;
        case 3: e = std::make_unique<XmlDomException>(); break;
        case 4: e = std::make_unique<NilObjectException>(); break;
        default: e = std::make_unique<RuntimeException>(); break;
        }
        QCOMPARE(RuntimeExceptionPlus1::type(*e), expected);
        QCOMPARE(RuntimeExceptionPlus1::stackTrace(*e), QString());
    }

    void exceptionsStopAtTheEventLoop()
    {
        QString reported;
        QString type;
        const bool ok = Application::guard([&] { throw OutOfBoundsException(QStringLiteral("index 7")); },
            [&](RuntimeException& e) {
                reported = e.Message();
                type = RuntimeExceptionPlus1::type(e);
            });
        QVERIFY(!ok);
        QCOMPARE(reported, QStringLiteral("index 7"));
        QCOMPARE(type, QStringLiteral("OutOfBoundsException"));
        QVERIFY(Application::guard([] { throw std::runtime_error("foreign"); }, {}) == false);
    }
};

PW_TEST_MAIN(tst_Seams)
#include "tst_Seams.moc"
