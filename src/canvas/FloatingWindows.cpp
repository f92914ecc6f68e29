// The floating windows' interface: nothing open until the application installs its windows.
#include "canvas/FloatingWindows.h"

FloatingWindows::~FloatingWindows() = default;
