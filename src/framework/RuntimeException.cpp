// The program's runtime exception.
#include "framework/RuntimeException.h"

// Keeps the message as a std::string beside the QString, so the pointer what() returns lasts as
// long as the exception.
RuntimeException::RuntimeException(const QString& message)
    : mMessage(message)
    , mWhat(message.toStdString())
{
}

RuntimeException::~RuntimeException() = default;

const char* RuntimeException::what() const noexcept
{
    return mWhat.c_str();
}
