// Booleans as the integers 1 and 0, as the project file writes its flags.
#pragma once

#include <cstdint>

namespace GLOBALS {

inline int32_t BoolToInt(bool value)
{
    return value ? 1 : 0;
}

// Every value but 0 is True, negative values included.
inline bool IntToBool(int32_t value)
{
    return value != 0;
}

}
