// The location trace of a runtime exception. The trace lives in the exception object itself: the
// object is rethrown with `throw;`, so every catch site sees the same one.
#include "core/RuntimeExceptionPlus1.h"

namespace RuntimeExceptionPlus1 {

void Cascade(RuntimeException& exception, const QString& location)
{
    // The new location goes at the end, so the trace reads from the innermost catch site outwards.
    // Starting from an empty trace, locations "A" and then "B" give "\nA\nB": a line end comes
    // before each location, the first included.
    setStackTrace(exception, stackTrace(exception) + QLatin1Char('\n') + location);
    // A bare throw raises the object being handled, not the parameter, so a location written to a
    // copy would be lost. Naming the parameter here would throw a copy cut down to
    // RuntimeException, and type() could no longer tell its kind. With no exception being handled,
    // this statement ends the program through std::terminate.
    throw;
}

QString stackTrace(const RuntimeException& exception)
{
    return exception.trace();
}

void setStackTrace(RuntimeException& exception, const QString& trace)
{
    exception.setTrace(trace);
}

// Casting the address gives null on a mismatch, where casting a reference would throw.
QString type(const RuntimeException& e)
{
    // Order matters where one kind derives from another.
    if (dynamic_cast<const IllegalCastException*>(&e))
        return QStringLiteral("IllegalCastException");
    if (dynamic_cast<const KeyNotFoundException*>(&e))
        return QStringLiteral("KeyNotFoundException");
    if (dynamic_cast<const OutOfBoundsException*>(&e))
        return QStringLiteral("OutOfBoundsException");
    if (dynamic_cast<const OutOfMemoryException*>(&e))
        return QStringLiteral("OutOfMemoryException");
    if (dynamic_cast<const RegExSearchPatternException*>(&e))
        return QStringLiteral("RegExSearchPatternException");
    if (dynamic_cast<const RegExException*>(&e))
        return QStringLiteral("RegExException");
    if (dynamic_cast<const StackOverflowException*>(&e))
        return QStringLiteral("StackOverflowException");
    if (dynamic_cast<const TypeMismatchException*>(&e))
        return QStringLiteral("TypeMismatchException");
    if (dynamic_cast<const UnsupportedFormatException*>(&e))
        return QStringLiteral("UnsupportedFormatException");
    if (dynamic_cast<const NoOpenTransportException*>(&e))
        return QStringLiteral("NoOpenTransportException");
    if (dynamic_cast<const InvalidParentException*>(&e))
        return QStringLiteral("InvalidParentException");
    if (dynamic_cast<const EndException*>(&e))
        return QStringLiteral("EndException");
    if (dynamic_cast<const NilObjectException*>(&e))
        return QStringLiteral("NilObjectException");
    if (dynamic_cast<const XmlDomException*>(&e))
        return QStringLiteral("XMLDOMException");
    if (dynamic_cast<const XmlReaderException*>(&e))
        return QStringLiteral("XMLReaderException");
    // A cast to a base class also succeeds for derived objects, so this general test follows the
    // two narrower XML ones.
    if (dynamic_cast<const XmlException*>(&e))
        return QStringLiteral("XMLException");
    // Also the answer for a plain RuntimeException; a new kind needs its own test above.
    return QStringLiteral("Unknown exception type (possibly from a plugin)");
}

}
