// What the software update needs of the application: its long version, its display name, its icon for
// the update windows and showing a file in the file manager. The default answers for this program; the
// application may install its own through Service<SoftwareUpdateHost>, tests install recording ones.
#pragma once

#include <QString>
#include <memory>

class AppIconSource;

class SoftwareUpdateHost {
public:
    virtual ~SoftwareUpdateHost();

    // The running version as the build names it ("0.1"): the version the check compares against.
    virtual QString LongVersion() const;
    // The application's name in the update texts and the downloaded file's name: "Plotweave".
    virtual QString DisplayName() const;
    // The icon the update windows show; nullptr leaves the icon box empty.
    virtual AppIconSource* appIcon() const;
    // Shows the item in the desktop's file manager.
    virtual void reveal(const QString& path);

    static std::unique_ptr<SoftwareUpdateHost> makeDefault();
};
