// How the File Manager wrappers' constructors and catalog reads report a failure: a result code
// (2 no item, 3 no working block, 4 any other failure inside the family, else the File Manager's code).
#pragma once

#include "framework/RuntimeException.h"

class FSRefException : public RuntimeException {
public:
    explicit FSRefException(int code)
        : pError(code)
    {
    }
    int Error() const { return pError; }

private:
    int pError;
};
