// The location trace of a runtime exception: catch sites append their location and raise the same
// exception again, so the exception report can show where it passed.
#pragma once

#include "framework/RuntimeException.h"

namespace RuntimeExceptionPlus1 {

// Appends one line end and the location to the exception's trace and rethrows the exception being
// handled. Call it only inside a catch block, on the caught object.
[[noreturn]] void Cascade(RuntimeException& exception, const QString& location);

QString stackTrace(const RuntimeException& exception);
void setStackTrace(RuntimeException& exception, const QString& trace);

// The text naming the exception's kind; the more derived kinds are tested first.
QString type(const RuntimeException& exception);

}
