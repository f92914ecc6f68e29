// What the software update needs of the application beyond its facts (Service<ApplicationFacts>): the
// display name in the update texts and the downloaded file's name, and showing a file in the file manager.
// The default answers for this program and reads the long version and the icon from the application facts;
// tests install a recording one through Service<SoftwareUpdateHost>.
#pragma once

#include <QString>
#include <memory>

class AppIconSource;

class SoftwareUpdateHost {
public:
    virtual ~SoftwareUpdateHost();

    // The running version ("0.1"): the version the check compares against.
    virtual QString LongVersion() const;
    // "Plotweave".
    virtual QString DisplayName() const;
    // The icon the update windows show; nullptr leaves the icon box empty.
    virtual AppIconSource* appIcon() const;
    // Shows the item in the desktop's file manager.
    virtual void reveal(const QString& path);

    static std::unique_ptr<SoftwareUpdateHost> makeDefault();
};
