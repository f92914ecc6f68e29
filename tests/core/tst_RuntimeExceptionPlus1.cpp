// The exception's kind as the report names it, every kind of the table in its order, and traces kept per
// exception object through every cascade.
#include "core/RuntimeExceptionPlus1.h"
#include "support/TestMain.h"

#include <functional>

using Thrower = std::function<void()>;
// Lets Qt's meta-type system carry a Thrower, which the test table needs to keep one in a column.
// It has to stand at file level, before the first use.
Q_DECLARE_METATYPE(Thrower)

namespace {
// A kind the table does not know, as a plug-in might bring.
PW_DECLARE_EXCEPTION(PluginException, RuntimeException)
// A subclass of a known kind is named after that kind.
PW_DECLARE_EXCEPTION(MissingEntryException, KeyNotFoundException)
}

// Each test really throws and catches by reference to the base class. Catching by value would copy
// only the base part, and both the kind and the identity of the object would be lost.
class tst_RuntimeExceptionPlus1 : public TestSupport::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void typeNames_data()
    {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("expected");
        // The name serves as row title and as expected text, so it must be spelled as the report
        // spells it. The parameter type also turns each lambda into a Thrower, the type the column
        // demands.
        const auto row
            = [](const char* name, Thrower thrower) { QTest::newRow(name) << thrower << QString::fromLatin1(name); };
        row("IllegalCastException", [] { throw IllegalCastException(); });
        row("KeyNotFoundException", [] { throw KeyNotFoundException(); });
        row("OutOfBoundsException", [] { throw OutOfBoundsException(); });
        row("OutOfMemoryException", [] { throw OutOfMemoryException(); });
        row("RegExSearchPatternException", [] { throw RegExSearchPatternException(); });
        row("RegExException", [] { throw RegExException(); });
        row("StackOverflowException", [] { throw StackOverflowException(); });
        row("TypeMismatchException", [] { throw TypeMismatchException(); });
        row("UnsupportedFormatException", [] { throw UnsupportedFormatException(); });
        row("NoOpenTransportException", [] { throw NoOpenTransportException(); });
        row("InvalidParentException", [] { throw InvalidParentException(); });
        row("EndException", [] { throw EndException(); });
        row("NilObjectException", [] { throw NilObjectException(); });
        // The reported name is not always that of the C++ class: XmlDomException is told as
        // XMLDOMException, and its two relatives below differ in the same way.
        row("XMLDOMException", [] { throw XmlDomException(); });
        row("XMLReaderException", [] { throw XmlReaderException(); });
        row("XMLException",
            [] { throw XmlException(QStringLiteral("bad"), QStringLiteral("root"), QStringLiteral("3")); });
        // These rows do not go through the helper, as their title differs from the expected text.
        // They therefore wrap the lambda in a Thrower themselves.
        QTest::newRow("subclass of a known kind")
            << Thrower([] { throw MissingEntryException(); }) << QStringLiteral("KeyNotFoundException");
        // The base class itself is no known kind and gets the same words as a plug-in's exception.
        QTest::newRow("plain") << Thrower([] { throw RuntimeException(); })
                               << QStringLiteral("Unknown exception type (possibly from a plugin)");
        QTest::newRow("plug-in kind") << Thrower([] { throw PluginException(); })
                                      << QStringLiteral("Unknown exception type (possibly from a plugin)");
    }
    void typeNames()
    {
        QFETCH(Thrower, thrower);
        QFETCH(QString, expected);
        try {
            thrower();
        } catch (RuntimeException& e) {
            // Only a base reference is passed in, so the kind has to be found from the object at
            // run time.
            QCOMPARE(RuntimeExceptionPlus1::type(e), expected);
            // An exception that has not been through Cascade has an empty trace.
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QString());
            return;
        }
        // Reached only if the thrower returned normally, since the handler above leaves the
        // method.
        QFAIL("nothing was thrown");
    }

    void cascadeKeepsTheSameObject()
    {
        // The address of the exception as first caught. Equal addresses further out prove that
        // Cascade passes on the same object and not a copy.
        OutOfBoundsException* seen = nullptr;
        try {
            try {
                try {
                    throw OutOfBoundsException(QStringLiteral("x"));
                } catch (RuntimeException& e) {
                    seen = static_cast<OutOfBoundsException*>(&e);
                    // Cascade notes the name and throws the exception on, which is what brings
                    // control to the next handler.
                    RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoStack.Undo"));
                }
            } catch (RuntimeException& e) {
                QCOMPARE(&e, seen);
                RuntimeExceptionPlus1::Cascade(e, QStringLiteral("UndoWindow.EditUndo"));
            }
        } catch (RuntimeException& e) {
            QCOMPARE(&e, seen);
            // The innermost name comes first, and each name has a line break before it, so the
            // trace begins with one.
            QCOMPARE(RuntimeExceptionPlus1::stackTrace(e), QStringLiteral("\nUndoStack.Undo\nUndoWindow.EditUndo"));
            QCOMPARE(RuntimeExceptionPlus1::type(e), QStringLiteral("OutOfBoundsException"));
            return;
        }
        QFAIL("the exception did not arrive");
    }

    void tracesBelongToTheirObject()
    {
        QString first;
        QString second;
        // The first exception is gone before the second is thrown, and the second can be given the
        // same memory. A trace left behind under that address would turn up in the second one.
        for (int i = 0; i < 2; ++i) {
            try {
                try {
                    throw OutOfBoundsException(QStringLiteral("index"));
                } catch (RuntimeException& e) {
                    // Called with a base reference, yet the handler below catches
                    // OutOfBoundsException: the exception keeps its full type when it is thrown
                    // on.
                    RuntimeExceptionPlus1::Cascade(
                        e, i == 0 ? QStringLiteral("UndoStack.Undo") : QStringLiteral("WNDMain.Open"));
                }
            } catch (OutOfBoundsException& e) {
                (i == 0 ? first : second) = RuntimeExceptionPlus1::stackTrace(e);
                QCOMPARE(e.Message(), QStringLiteral("index"));
            }
        }
        QCOMPARE(first, QStringLiteral("\nUndoStack.Undo"));
        // Holds the second name alone, so nothing of the first round was carried over.
        QCOMPARE(second, QStringLiteral("\nWNDMain.Open"));
    }
};

PW_TEST_MAIN(tst_RuntimeExceptionPlus1)
#include "tst_RuntimeExceptionPlus1.moc"
