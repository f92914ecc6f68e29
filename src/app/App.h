// The application: the one subclass of the document framework's application. It makes a map document
// window for every new or opened document, runs the launch update check and completes View > Zoom when it
// opens, shows the preferences and About windows, reports unhandled exceptions, opens the user guide, and shows
// and closes the media browser.
#pragma once

#include "docframe/MultipleDocumentApplication.h"
#include "framework/RuntimeException.h"

#include <functional>

class App : public MultipleDocumentApplication {
    Q_OBJECT
public:
    App();
    ~App() override;

    // The application object, nullptr before start-up made it. Never creates one.
    static App* instance();

    // The reverse-domain identifier; it also names the preferences file.
    static QString kIdentifier() { return QStringLiteral("net.plotweave.Plotweave"); }
    // The user guide in the resource folder.
    static QString kUserGuideName() { return QStringLiteral("ZUNO Plotweave User Guide.pdf"); }

    // Binds the application's own menu handlers (Help and the media browser) by item name.
    void _ApplicationAddMenuHandlers();

    // An exception reached the event loop: one report window at a time, at "Unknown Source"; one thrown
    // while a report is open goes to the log. The program goes on either way. Always true (handled).
    bool Event_UnhandledException(RuntimeException& exception);
    // Shows the report; the exception report window unless a test replaces it.
    std::function<void(const RuntimeException&)> reportException;

    bool _HelpZUNOPlotweaveHelp_Action();
    bool _WindowShowMediaBrowser_Action();
    // Shows the media browser when it is hidden, closes it when it is shown.
    void ShowMediaBrowser();

protected:
    DocumentWindow* CreateDocumentWindow() override;
    void EnableMenuItems() override;
    void Open() override;
    void Close() override;
    void ShowPreferences() override;
    void ShowAbout() override;
    QString GetApplicationIdentifier() override;
    QStringList GetOpenDocumentTypes() override;

private:
    bool mReporting = false;
};
