// What the About window, the exception report and the feedback form read of the application: its name,
// long version, copyright text, executable name, build date and icon. The application installs its own
// through Service<ApplicationFacts>; the default answers from the build (the project version, the
// compile date) and the running program.
#pragma once

#include <QDate>
#include <QString>
#include <memory>

class AppIconSource;

class ApplicationFacts {
public:
    virtual ~ApplicationFacts();

    virtual QString ApplicationName() const;
    // The long version text, e.g. "0.1".
    virtual QString LongVersion() const;
    // The package information (the copyright line); "" when there is none.
    virtual QString PackageInfo() const;
    // The file name of the running program.
    virtual QString ExecutableName() const;
    virtual QDate BuildDate() const;
    // The icon and its mask; nullptr when there is none. Not owned.
    virtual AppIconSource* AppIcon() const;

    static std::unique_ptr<ApplicationFacts> makeDefault();
};
