// The one way to reach a process-wide service (dialogs, the clock, the inspector, the menu registry...):
// `Service<T>::get()` answers the installed object, else T's default; `install` replaces it for the rest of
// the run; `Services::resetAll()` forgets every installed one, so tests start each function from the
// defaults. A service whose absence is normal (nothing to bind to yet) has no default: `find()` answers
// nullptr and `get()` must not be called for it.
#pragma once

#include <memory>

namespace Services {

// Closes the single-instance windows (framework/SingleWindows.h), then forgets every service installed so far,
// newest first; the next use of each gets its default again.
void resetAll();

namespace detail {
    void registerReset(void (*reset)());
}

}

template <typename T> class Service {
public:
    // The installed service or, when T has one (`static std::unique_ptr<T> makeDefault()`), its default;
    // nullptr otherwise.
    static T* find()
    {
        if constexpr (requires { T::makeDefault(); }) {
            if (!slot()) {
                registerOnce();
                slot() = T::makeDefault();
            }
        }
        return slot().get();
    }

    // For services that are always there (they have a default, or the caller knows one is installed).
    static T& get() { return *find(); }

    // Replaces the service; the slot owns what it is given. nullptr goes back to the default (or none).
    static void install(std::unique_ptr<T> service)
    {
        registerOnce();
        slot() = std::move(service);
    }

    static void reset() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static void registerOnce()
    {
        static const bool registered = (Services::detail::registerReset(&Service::reset), true);
        (void)registered;
    }
};
