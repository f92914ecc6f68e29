// The program's runtime exception and its named kinds. Thrown by value, caught by reference, rethrown
// with `throw;` so the same object (and the location trace it carries) travels up to the last handler.
#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <string>

class RuntimeException : public std::exception {
public:
    explicit RuntimeException(const QString& message = QString());
    ~RuntimeException() override;

    const char* what() const noexcept override;
    QString Message() const { return mMessage; }

    // The location trace that catch sites append to on the way up (see RuntimeExceptionPlus1).
    QString trace() const { return mTrace; }
    void setTrace(const QString& trace) { mTrace = trace; }

    // The call-stack entries the exception report lists; C++ takes none by itself, so it is empty
    // unless the thrower fills it.
    QStringList Stack() const { return mStack; }
    void setStack(const QStringList& stack) { mStack = stack; }

private:
    QString mMessage;
    QString mTrace;
    QStringList mStack;
    std::string mWhat;
};

// Declares a named kind deriving from a base kind; each keeps the base's constructor.
#define PW_DECLARE_EXCEPTION(Name, Base)                                                                               \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    };

PW_DECLARE_EXCEPTION(IllegalCastException, RuntimeException)
PW_DECLARE_EXCEPTION(KeyNotFoundException, RuntimeException)
PW_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
PW_DECLARE_EXCEPTION(OutOfMemoryException, RuntimeException)
PW_DECLARE_EXCEPTION(RegExException, RuntimeException)
PW_DECLARE_EXCEPTION(RegExSearchPatternException, RegExException)
PW_DECLARE_EXCEPTION(StackOverflowException, RuntimeException)
PW_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException)
PW_DECLARE_EXCEPTION(UnsupportedFormatException, RuntimeException)
PW_DECLARE_EXCEPTION(NoOpenTransportException, RuntimeException)
PW_DECLARE_EXCEPTION(InvalidParentException, RuntimeException)
PW_DECLARE_EXCEPTION(EndException, RuntimeException)
PW_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
PW_DECLARE_EXCEPTION(XmlDomException, RuntimeException)
PW_DECLARE_EXCEPTION(XmlReaderException, RuntimeException)

// A parse error: where it lies, as the node text and the line the parser reports.
class XmlException : public RuntimeException {
public:
    XmlException(const QString& message, const QString& node, const QString& line)
        : RuntimeException(message)
        , mNode(node)
        , mLine(line)
    {
    }
    QString Node() const { return mNode; }
    QString Line() const { return mLine; }

private:
    QString mNode;
    QString mLine;
};
