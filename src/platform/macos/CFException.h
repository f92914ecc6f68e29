// How the CoreFoundation wrappers report a fault: the operation and the class that found it. Only the
// missing-reference kind is ever raised.
#pragma once

#include "framework/RuntimeException.h"

class CFException : public RuntimeException {
public:
    CFException(const QString& methodName, const QString& className)
        : MethodName(methodName)
        , ClassName(className)
    {
    }

    QString MethodName;
    QString ClassName;
};

// A wrapper without its platform reference (or a platform call that gave none).
class CFNilObjectException : public CFException {
public:
    using CFException::CFException;
};
