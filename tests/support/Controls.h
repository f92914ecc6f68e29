// Finding a window's control by its object name in tests; a missing one ends the test program loudly.
#pragma once

#include <QWidget>

namespace TestSupport {

template <typename T> T* control(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("The window has no control named %s", name);
    return found;
}

}
