// What the core services ask of the application object: its reverse-domain identifier, which names the
// preferences file, and its name for messages. The application answers at start-up; tests install their
// own. Until one is installed the identifier is "" (as when no handler is attached) and the name is
// QCoreApplication's.
#pragma once

#include "framework/Services.h"

#include <QString>
#include <memory>

class ApplicationIdentity {
public:
    virtual ~ApplicationIdentity();
    // The same text on every call of a run and across runs.
    virtual QString ApplicationIdentifier() const = 0;
    virtual QString ApplicationName() const = 0;

    // The one answering "" (a `Service<ApplicationIdentity>` until the application installs its own).
    static std::unique_ptr<ApplicationIdentity> makeDefault();
};
