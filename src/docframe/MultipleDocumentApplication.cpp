// Routing of new and opened documents, the page setup, start-up and the quit.
#include "docframe/MultipleDocumentApplication.h"

#include "core/FileCommands.h"
#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/Preferences.h"
#include "core/kCommonStrings.h"
#include "docframe/DocumentMenus.h"
#include "docframe/DocumentWindow.h"
#include "docframe/RecentFilesManager.h"
#include "docframe/ShowToolbarMenuItem.h"
#include "docframe/WindowMenuItem.h"
#include "framework/MenuItemClasses.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"
#include "framework/WindowPlacement.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>

namespace {

// Quit through the application, so every window's guard runs before the preferences are stored.
class ApplicationQuitMenuItem final : public QuitMenuItem {
public:
    bool Action() override
    {
        if (MultipleDocumentApplication* app = MultipleDocumentApplication::current()) {
            // The result of Quit() is not passed on: the action answers true even when a window
            // refused to close and the program goes on.
            app->Quit();
            return true;
        }
        return QuitMenuItem::Action();
    }
};

// Each text's key and its English text.
constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "MultipleDocumentApplication.kReviewOne"),
        "You have ^0 document with unsaved changes. Do you want to review these changes before quitting?" },
    { QT_TRANSLATE_NOOP("Plotweave", "MultipleDocumentApplication.kReviewMany"),
        "You have ^0 documents with unsaved changes. Do you want to review these changes before quitting?" },
    { QT_TRANSLATE_NOOP("Plotweave", "MultipleDocumentApplication.kReviewExpl"),
        "If you don't review your documents, all of your changes will be lost." },
    { QT_TRANSLATE_NOOP("Plotweave", "MultipleDocumentApplication.kReviewChanges"), "&Review Changes" },
    { QT_TRANSLATE_NOOP("Plotweave", "MultipleDocumentApplication.kDiscardChanges"), "&Discard Changes" },
    { QT_TRANSLATE_NOOP("Plotweave", "MultipleDocumentApplication.kSelectFileToOpen"), "Select a file to open" },
};

using Text = LocalizedStrings::Text<kTexts>;

constexpr Text kReviewOne { "MultipleDocumentApplication.kReviewOne" };
constexpr Text kReviewMany { "MultipleDocumentApplication.kReviewMany" };
constexpr Text kReviewExpl { "MultipleDocumentApplication.kReviewExpl" };
constexpr Text kReviewChanges { "MultipleDocumentApplication.kReviewChanges" };
constexpr Text kDiscardChanges { "MultipleDocumentApplication.kDiscardChanges" };
constexpr Text kSelectFileToOpen { "MultipleDocumentApplication.kSelectFileToOpen" };

}

MultipleDocumentApplication::MultipleDocumentApplication() = default;

MultipleDocumentApplication::~MultipleDocumentApplication() = default;

// Maps the class names used for menu items to factories. The name QuitMenuItem is given the
// subclass above, so a bar built afterwards quits through the application.
void MultipleDocumentApplication::registerMenuItemClasses()
{
    MenuItemClasses& classes = Service<MenuItemClasses>::get();
    classes.registerClass(
        QStringLiteral("ShowToolbarMenuItem"), [] { return std::make_unique<ShowToolbarMenuItem>(); });
    classes.registerClass(QStringLiteral("WindowMenuItem"), [] { return std::make_unique<WindowMenuItem>(); });
    classes.registerClass(QStringLiteral("QuitMenuItem"), [] { return std::make_unique<ApplicationQuitMenuItem>(); });
}

// Binds the commands that need no document window. The handlers capture this object, so it has to
// live as long as the menu model can call them.
void MultipleDocumentApplication::installMenuHandlers()
{
    MenuModel& model = Service<MenuModel>::get();
    model.AddMenuHandler(QStringLiteral("FileNew"), MenuHandlerTable::Handler([this] { return _FileNew_Action(); }));
    model.AddMenuHandler(QStringLiteral("FileOpen"), MenuHandlerTable::Handler([this] { return _FileOpen_Action(); }));
    model.AddMenuHandler(
        QStringLiteral("FilePageSetup"), MenuHandlerTable::Handler([this] { return _FilePageSetup_Action(); }));
    model.AddMenuHandler(QStringLiteral("OpenRecentClearMenu"),
        MenuHandlerTable::Handler([this] { return _OpenRecentClearMenu_Action(); }));
    model.AddMenuHandler(
        QStringLiteral("EditPreferences"), MenuHandlerTable::Handler([this] { return _EditPreferences_Action(); }));
    model.AddMenuHandler(
        QStringLiteral("HelpAbout"), MenuHandlerTable::Handler([this] { return _HelpAbout_Action(); }));
    model.AddMenuHandler(QStringLiteral("WindowBringAllToFront"), MenuHandlerTable::Handler([] {
        // Every document window above the other programs' windows, the front one staying in front.
        QWidget* front = DocumentMenus::frontWindow();
        for (DocumentWindow* window : DocumentWindow::openDocumentWindows()) {
            if (window != front)
                window->raise();
        }
        // Raised after all the others, because each raise() puts its window on top; the list of
        // open windows has no useful order of its own.
        if (front)
            front->raise();
        return false;
    }));
    model.setApplicationEnabling([this] { EnableMenuItemsPass(); });
    // A bar built before the item classes were registered holds plain stand-ins for them.
    MenuItem* quit = model.Child(QStringLiteral("FileQuit"));
    // Tested with dynamic_cast because the quit class has no Q_OBJECT of its own for qobject_cast
    // to recognise. Items that already have the right class are kept.
    if (quit && !dynamic_cast<ApplicationQuitMenuItem*>(quit))
        model.replaceItem(quit, std::make_unique<ApplicationQuitMenuItem>());
    MenuItem* toolbar = model.Child(QStringLiteral("ViewShowToolbar"));
    if (toolbar && !qobject_cast<ShowToolbarMenuItem*>(toolbar))
        model.replaceItem(toolbar, std::make_unique<ShowToolbarMenuItem>());
}

// Gives nullptr when no application object is registered, so callers test the result before using
// it.
MultipleDocumentApplication* MultipleDocumentApplication::current()
{
    return Service<MultipleDocumentApplication>::find();
}

void MultipleDocumentApplication::Start(const QStringList& paths)
{
    // The program ends through Quit, never because a window happened to be the last one on screen.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        gui->setQuitOnLastWindowClosed(false);
    // Comes before Event_Open(), which sets texts and shortcuts by item name: by then the quit
    // item has its final class. Event_Open() in turn loads the preferences before the first
    // document is made.
    installMenuHandlers();
    Event_Open();
    if (paths.isEmpty()) {
        Event_NewDocument();
        return;
    }
    for (const QString& path : paths)
        Event_OpenDocument(QFileInfo(path));
    // Files that all failed to open leave a new document, not a program that ends as soon as it started.
    if (DocumentWindow::openDocumentWindows().isEmpty())
        Event_NewDocument();
}

// The subclass's Open runs last, with preferences and recent files already loaded. It can
// therefore read both and change the menu texts set here.
void MultipleDocumentApplication::Event_Open()
{
    Preferences::Load();
    RecentFilesManager::Restore();
    DocumentMenus::setText(QStringLiteral("EditPreferences"), MDGlobals::kPreferencesString() + QStringLiteral("..."));
    DocumentMenus::setShortcut(QStringLiteral("EditPreferences"), QStringLiteral("Cmd+,"));
    DocumentMenus::setShortcut(QStringLiteral("FileQuit"), QStringLiteral("Cmd+Q"));
    Open();
}

// Called from Quit() once no window has refused to close. The recent files are stored before the
// preferences are saved, and the subclass's Close follows, so a preference changed there comes
// after this save.
void MultipleDocumentApplication::Event_Close()
{
    RecentFilesManager::Store();
    Preferences::Save();
    Close();
}

void MultipleDocumentApplication::Event_NewDocument()
{
    NewDocument(true);
}

void MultipleDocumentApplication::Event_OpenDocument(const QFileInfo& file)
{
    RestoreDocument(file, true);
}

// Closes the windows one by one and answers false when one refuses or a quit is already running.
// Windows closed before the refusal stay closed, and neither Event_Close() nor the request to end
// the program is reached.
bool MultipleDocumentApplication::Quit()
{
    if (mQuitting)
        return false;
    // While this is set, documentWindowClosed() queues no check, so closing the last document here
    // does not start a second quit. Each early return has to clear it, or later quits would be
    // ignored.
    mQuitting = true;
    // Document windows first, each through its own guard; a window that stays open ends the quit there.
    for (DocumentWindow* window : DocumentWindow::openDocumentWindows()) {
        if (!window->close()) {
            mQuitting = false;
            return false;
        }
    }
    const QWidgetList others = QApplication::topLevelWidgets();
    for (QWidget* widget : others) {
        // Document windows closed above may still be in this list, as their deletion is deferred.
        // They are hidden by then, and the visibility test skips them.
        if (widget->isVisible() && !widget->close()) {
            mQuitting = false;
            return false;
        }
    }
    Event_Close();
    Seams::desktop().requestQuit(0);
    return true;
}

void MultipleDocumentApplication::documentWindowClosed()
{
    if (mQuitting || mQuitCheckPending)
        return;
    // One queued check serves several closes: three windows closed in the same pass lead to one
    // check. The flag is cleared as the check starts, so a later close can queue another.
    mQuitCheckPending = true;
    // Waiting for the event loop lets a replacement window appear first, as in a revert, which
    // closes the only document and then reopens its file. A direct check would find no document
    // and quit.
    QTimer::singleShot(0, this, [this] {
        mQuitCheckPending = false;
        quitWhenNoDocumentIsLeft();
    });
}

void MultipleDocumentApplication::quitWhenNoDocumentIsLeft()
{
    // Both conditions are tested when the check runs, not when it was queued: a quit may have
    // begun in between and be waiting in a save question, or a new document may have opened.
    if (!mQuitting && DocumentWindow::openDocumentWindows().isEmpty())
        Quit();
}

// Keeps a file to one window: if it is already open, that window comes to the front and nothing is
// reloaded, so its unsaved changes remain.
void MultipleDocumentApplication::RestoreDocument(const QFileInfo& file, bool fromSystem)
{
    const QList<DocumentWindow*> windows = DocumentWindow::openDocumentWindows();
    for (DocumentWindow* window : windows) {
        if (FileCommands::CompareFiles(window->File(), file)) {
            window->show();
            window->raise();
            window->activateWindow();
            return;
        }
    }
    RecentFilesManager::Add(file);
    OpenDocument(file, fromSystem);
}

void MultipleDocumentApplication::CreateDocument()
{
    NewDocument(false);
}

// Asks one question for all modified documents before quitting. With a count of 0 no message is
// shown and the quit goes ahead; with 1 the singular text is used, with 2 or more the plural.
void MultipleDocumentApplication::AttemptQuit()
{
    int count = 0;
    const QList<DocumentWindow*> windows = DocumentWindow::openDocumentWindows();
    for (DocumentWindow* window : windows) {
        if (window->Modified())
            ++count;
    }
    MessageRequest request;
    request.message = (count == 1 ? kReviewOne() : kReviewMany()).replace(QStringLiteral("^0"), QString::number(count));
    request.explanation = kReviewExpl();
    request.icon = MessageRequest::Question;
    // Review is the default; Discard is the alternate, so that a real Cancel can leave everything as it is.
    request.actionCaption = kReviewChanges();
    request.alternateCaption = kDiscardChanges();
    request.alternateVisible = true;
    request.cancelCaption = kCommonStrings::kCancel();
    request.cancelVisible = true;
    if (count >= 1) {
        const MessageAnswer answer = Seams::dialogs().showMessage(request);
        if (answer != MessageAnswer::Alternate) {
            // Review: each window asks as it closes; Cancel: nothing happens.
            if (answer == MessageAnswer::Action)
                Quit();
            return;
        }
    }
    // Clearing the flags is what carries out the discard: Quit() still sends each window through
    // its close guard, which asks only about documents marked modified. A subclass's CancelClose
    // can still stop the quit.
    for (DocumentWindow* window : windows)
        window->setModified(false);
    Quit();
}

QString MultipleDocumentApplication::ApplicationIdentifier()
{
    return GetApplicationIdentifier();
}

void MultipleDocumentApplication::AskOpenFile()
{
    FileRequest dialog;
    dialog.prompt = kSelectFileToOpen();
    dialog.title = dialog.prompt;
    dialog.filters = GetOpenDocumentTypes();
    // Called once the defaults are in place, so a subclass can change the prompt, title or file
    // types. An empty answer from the chooser leaves everything as it was.
    SetupOpenDialog(dialog);
    const QString chosen = Seams::dialogs().chooseOpenFile(dialog);
    if (!chosen.isEmpty())
        RestoreDocument(QFileInfo(chosen), false);
}

bool MultipleDocumentApplication::_FileNew_Action()
{
    NewDocument(false);
    return false;
}

bool MultipleDocumentApplication::_FileOpen_Action()
{
    AskOpenFile();
    return false;
}

bool MultipleDocumentApplication::_FilePageSetup_Action()
{
    // A new printer replaces the one from an earlier page setup, so the dialog starts from default
    // settings. It is kept in a member because it has to outlive the dialog that edits it.
    mPageSetup = std::make_unique<QPrinter>();
    QPageSetupDialog dialog(mPageSetup.get());
    Seams::dialogs().runModal(dialog);
    return false;
}

bool MultipleDocumentApplication::_OpenRecentClearMenu_Action()
{
    RecentFilesManager::Clear();
    return false;
}

bool MultipleDocumentApplication::_EditPreferences_Action()
{
    ShowPreferences();
    return false;
}

bool MultipleDocumentApplication::_HelpAbout_Action()
{
    ShowAbout();
    return false;
}

void MultipleDocumentApplication::EnableMenuItemsPass()
{
    for (const char* name :
        { "FileNew", "FileOpen", "FilePageSetup", "WindowBringAllToFront", "EditPreferences", "HelpAbout" })
        DocumentMenus::setEnabled(QString::fromLatin1(name), true);
    // Runs after the shared items are enabled, so a subclass can disable any of them again.
    EnableMenuItems();
}

void MultipleDocumentApplication::NewDocument(bool)
{
    DocumentWindow* window = CreateDocumentWindow();
    if (!window)
        return;
    // Constructor() has to come before the window is placed and shown, since it gives the title
    // and lets the subclass set up its content in DocumentOpen.
    window->Constructor();
    WindowPlacement::keepInsideScreen(*window);
    window->show();
}

void MultipleDocumentApplication::OpenDocument(const QFileInfo& file, bool)
{
    // Held in a QPointer because RestoreItem() closes the window when the load fails. The pointer
    // turns null only on deletion, which comes later, so hasClosed() is tested too.
    QPointer<DocumentWindow> window = CreateDocumentWindow();
    if (!window)
        return;
    window->Constructor();
    window->RestoreItem(file);
    if (window && !window->hasClosed()) {
        WindowPlacement::keepInsideScreen(*window);
        // Shown only after loading, so the user does not see an empty window while the file is
        // read.
        window->show();
    }
}

// The hook that supplies the concrete window. An override returns a new window and leaves
// Constructor() to the caller; with nullptr, as here, NewDocument() and OpenDocument() do nothing.
DocumentWindow* MultipleDocumentApplication::CreateDocumentWindow()
{
    return nullptr;
}
void MultipleDocumentApplication::SetupOpenDialog(FileRequest&) { }
void MultipleDocumentApplication::EnableMenuItems() { }
void MultipleDocumentApplication::Open() { }
void MultipleDocumentApplication::Close() { }
void MultipleDocumentApplication::ShowPreferences() { }
void MultipleDocumentApplication::ShowAbout() { }
QString MultipleDocumentApplication::GetApplicationIdentifier()
{
    return QString();
}
QStringList MultipleDocumentApplication::GetOpenDocumentTypes()
{
    return QStringList();
}
