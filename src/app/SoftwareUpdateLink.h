// What the application asks of the software update: the silent check at launch, the check of
// Help > Check For Update... and that item's text. Each check belongs to the owner given and stays alive
// until it has answered or timed out; the owner deletes it at the latest when it goes itself. The update
// installs the real link; until then the stand-in checks nothing and the menu item stays disabled.
#pragma once

#include <QString>
#include <memory>

class QObject;

class SoftwareUpdateLink {
public:
    virtual ~SoftwareUpdateLink();

    virtual bool available() const = 0;
    // Asks the maker's site for the version description at the path; tells the user only of a newer
    // version that was not skipped.
    virtual void startSilentCheck(const QString& descriptionPath, QObject* owner) = 0;
    // The check the user asked for: always answers (up to date, an error or the new version).
    virtual void checkForUpdate(QObject* owner) = 0;
    virtual QString menuItemText() const = 0;

    static std::unique_ptr<SoftwareUpdateLink> makeDefault();
};
