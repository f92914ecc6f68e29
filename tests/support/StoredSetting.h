// Reading a preference with a fallback of the test's choosing, so a test can tell a stored value that equals
// the default from nothing stored at all.
#pragma once

#include "core/Settings.h"

namespace TestSupport {

template <typename T> T storedOr(const Settings::Key<T>& key, const T& fallback)
{
    return Settings::Key<T>("", key.name(), fallback).value();
}

}
