// The application base of the document framework. It routes new and opened documents to document windows
// (one window per file), keeps the page setup, loads the preferences and Open Recent at start and stores
// them at quit, and runs the quit: every window closes through its guard before anything is stored. The
// subclass (the program's App) answers its events; it is installed as Service<MultipleDocumentApplication>.
#pragma once

#include "framework/Seams.h"

#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <memory>

class DocumentWindow;
class QPrinter;

class MultipleDocumentApplication : public QObject {
    Q_OBJECT
public:
    MultipleDocumentApplication();
    ~MultipleDocumentApplication() override;

    // The installed application object, or nullptr.
    static MultipleDocumentApplication* current();

    // Binds the application's menu handlers ("FileNew", "FileOpen", "FilePageSetup", "OpenRecentClearMenu",
    // "EditPreferences", "HelpAbout", and "WindowBringAllToFront", which raises every document window) and
    // its enabling layer in the menu model, and makes the model's Quit
    // item quit through Quit(). Start runs it; run it again after installing another menu bar.
    void installMenuHandlers();
    // Registers the framework's item classes by name (ShowToolbarMenuItem, WindowMenuItem, QuitMenuItem)
    // for a menu bar built from class names; run before the bar is built.
    static void registerMenuItemClasses();

    // Start-up: the application opens (preferences, Open Recent, the Preferences and Quit keys, then Open),
    // then one open request per path, or a new document when there is none or none of them opened.
    void Start(const QStringList& paths);

    // The system's requests: a new document at launch, a document to open.
    void Event_NewDocument();
    void Event_OpenDocument(const QFileInfo& file);

    // Closes every window through its guard; when all have closed, stores Open Recent and the preferences,
    // raises Close and asks the desktop to end with status 0. False (nothing stored) when a window stayed.
    bool Quit();
    bool isQuitting() const { return mQuitting; }

    // Brings the window already showing the file to the front, else adds the file to Open Recent and opens it.
    void RestoreDocument(const QFileInfo& file, bool fromSystem);
    void CreateDocument();
    // The review-before-quit question; nothing in the program calls it.
    void AttemptQuit();
    QString ApplicationIdentifier();
    // The open dialog, then RestoreDocument with the file chosen.
    void AskOpenFile();
    // The page setup of File > Page Setup; nullptr until that command is first used.
    QPrinter* PageSetupDialog() const { return mPageSetup.get(); }

    // The application's menu handlers; registered by item name. Each answers False.
    bool _FileNew_Action();
    bool _FileOpen_Action();
    bool _FilePageSetup_Action();
    bool _OpenRecentClearMenu_Action();
    bool _EditPreferences_Action();
    bool _HelpAbout_Action();

    // The menu enabling pass of the application's own items.
    void EnableMenuItemsPass();

    // A document window let itself close; when it was the last, the quit follows one event-loop turn later
    // (so a Revert, which closes and reopens at once, does not quit).
    void documentWindowClosed();

protected:
    // Events for the subclass. The defaults of NewDocument and OpenDocument make the window through
    // CreateDocumentWindow.
    virtual void NewDocument(bool fromSystem);
    virtual void OpenDocument(const QFileInfo& file, bool fromSystem);
    // A new, not yet constructed document window; nullptr when the application makes none.
    virtual DocumentWindow* CreateDocumentWindow();
    virtual void SetupOpenDialog(FileRequest& dialog);
    virtual void EnableMenuItems();
    virtual void Open();
    virtual void Close();
    virtual void ShowPreferences();
    // Help > About: the About window lives above this floor, so the subclass shows it.
    virtual void ShowAbout();
    virtual QString GetApplicationIdentifier();
    // The open dialog's file-type filters.
    virtual QStringList GetOpenDocumentTypes();

private:
    void Event_Open();
    void Event_Close();
    void quitWhenNoDocumentIsLeft();

    std::unique_ptr<QPrinter> mPageSetup;
    bool mQuitting = false;
    bool mQuitCheckPending = false;
};
