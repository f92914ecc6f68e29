// What the core services ask of the application object: its reverse-domain identifier, which names the
// preferences file, and its name for messages. The application answers at start-up; tests install their
// own. Until one is installed the identifier is "" (as when no handler is attached) and the name is
// QCoreApplication's.
#pragma once

#include <QString>
#include <memory>

class ApplicationIdentity {
public:
    virtual ~ApplicationIdentity();
    // The same text on every call of a run and across runs.
    virtual QString ApplicationIdentifier() const = 0;
    virtual QString ApplicationName() const = 0;

    // The installed identity.
    static const ApplicationIdentity& current();
    // Replaces the identity; nullptr goes back to the one answering "".
    static void install(std::unique_ptr<ApplicationIdentity> identity);
};
