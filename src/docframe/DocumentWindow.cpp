// The document-window base: file, modified flag, title, the save and close rules and the open failure.
#include "docframe/DocumentWindow.h"

#include "core/FileCommands.h"
#include "core/LocalizedStrings.h"
#include "core/MDGlobals.h"
#include "core/kCommonStrings.h"
#include "docframe/DocumentMenus.h"
#include "docframe/DocumentWindowTracker.h"
#include "docframe/MultipleDocumentApplication.h"
#include "docframe/RecentFilesManager.h"
#include "framework/AtomicFile.h"
#include "framework/Logging.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"
#include "platform/macos/CarbonDeclares.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace {

// The count lives in a function static and is raised only by Constructor(). Closing a window does
// not lower it, so a closed document's number is not handed out again in the same run.
int32_t& documentCounter()
{
    static int32_t counter = 0;
    return counter;
}

// Each text's key and its English text.
constexpr LocalizedStrings::Entry kTexts[] = {
    { QT_TRANSLATE_NOOP("Plotweave", "DocumentWindow.kDocument"), "Document" },
    { QT_TRANSLATE_NOOP("Plotweave", "DocumentWindow.kCantWriteFile"), "Unable to write to file: " },
    { QT_TRANSLATE_NOOP("Plotweave", "DocumentWindow.kAskSaveChanges"),
        "Do you want to save changes to the document \"^0\" before closing?" },
    { QT_TRANSLATE_NOOP("Plotweave", "DocumentWindow.kAskSaveChangesExpl"),
        "If you don't save, your changes will be lost." },
    { QT_TRANSLATE_NOOP("Plotweave", "DocumentWindow.kSaveChangesTitle"), "Save Changes?" },
};

using Text = LocalizedStrings::Text<kTexts>;

constexpr Text kDocument { "DocumentWindow.kDocument" };
constexpr Text kCantWriteFile { "DocumentWindow.kCantWriteFile" };
constexpr Text kAskSaveChanges { "DocumentWindow.kAskSaveChanges" };
constexpr Text kAskSaveChangesExpl { "DocumentWindow.kAskSaveChangesExpl" };
constexpr Text kSaveChangesTitle { "DocumentWindow.kSaveChangesTitle" };

// "[*]" in a window title is Qt's place for the modified mark; a name holding those characters keeps them.
QString titleWithMark(const QString& name)
{
    // Doubling keeps the name's own marks literal, and the single mark at the end is the live one.
    // A file named a[*]b gives a[*][*]b[*]. Title() reverses these steps, so the two have to
    // change together.
    QString escaped = name;
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return escaped + QStringLiteral("[*]");
}

}

// Builds the menu bar and binds the File commands but raises no subclass event, since a virtual
// call made here would not reach a subclass that is not built yet. That work waits for
// Constructor().
DocumentWindow::DocumentWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // Qt deletes the window from the event loop after an accepted close, so the object outlives
    // close() for a moment. Code that keeps a pointer across a close has to test hasClosed() as
    // well as null.
    setAttribute(Qt::WA_DeleteOnClose);
    setMenuBar(Service<MenuModel>::get().createMenuBar(this));
    DocumentWindowTracker::ensureTracking();
    mMenuHandlers.AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    mMenuHandlers.AddMenuHandler(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    mMenuHandlers.AddMenuHandler(QStringLiteral("FileReverttoSaved"), [this] { return _FileReverttoSaved_Action(); });
    mMenuHandlers.AddMenuHandler(QStringLiteral("FileSaveAs"), [this] { return _FileSaveAs_Action(); });
    mMenuHandlers.AddMenuHandler(QStringLiteral("FileSave"), [this] { return _FileSave_Action(); });
}

DocumentWindow::~DocumentWindow() = default;

// Runs once; a second call returns at the mOpened test. Windows loaded from files are counted too,
// so with no name from the subclass, an untitled window opened after two files is numbered 3.
void DocumentWindow::Constructor()
{
    if (mOpened)
        return;
    mOpened = true;
    ++documentCounter();
    pDocumentTypeString = DocumentTypeString();
    if (pDocumentTypeString.isEmpty())
        pDocumentTypeString = kDocument() + QLatin1Char(' ') + QString::number(documentCounter());
    SetTitle();
    DocumentOpen();
    // Set after DocumentOpen, so setModified(true) calls made while a subclass builds its first
    // content are dropped and the document starts unmodified. Values a subclass gives these two
    // flags in DocumentOpen are overwritten here.
    pCanBeModified = true;
    pCanBePrinted = true;
}

void DocumentWindow::setCanBeModified(bool value)
{
    pCanBeModified = value;
    if (!value) {
        // Cleared directly, because setModified() stores nothing once pCanBeModified is false.
        pIsModified = false;
        CarbonDeclares::SetWindowModified(this, false);
    }
}

QString DocumentWindow::DocumentName() const
{
    if (!pFile.filePath().isEmpty())
        return pFile.fileName();
    return pDocumentTypeString;
}

void DocumentWindow::setFile(const QFileInfo& file)
{
    if (file.filePath().isEmpty())
        return;
    // Stored as an absolute path, so a later change of the working directory does not point the
    // document at another file.
    pFile = QFileInfo(file.absoluteFilePath());
}

// Makes the document untitled again: DocumentName() falls back to the name chosen in Constructor()
// and the next Save() asks for a file. The title stays as it was until SetTitle() runs.
void DocumentWindow::SetFileToNil()
{
    pFile = QFileInfo();
}

void DocumentWindow::setModified(bool value)
{
    if (pCanBeModified)
        pIsModified = value;
    CarbonDeclares::SetWindowModified(this, pIsModified);
}

void DocumentWindow::SetTitle()
{
    if (!pFile.filePath().isEmpty())
        CarbonDeclares::SetWindowProxyAlias(this, pFile);
    else
        CarbonDeclares::SetWindowProxyCreatorAndType(this, QStringLiteral("????"), QStringLiteral("????"));
    setWindowTitle(titleWithMark(DocumentName()));
}

QString DocumentWindow::Title() const
{
    QString title = windowTitle();
    // The mark's three characters go first, then the doubled ones are folded: a[*][*]b[*] becomes
    // a[*][*]b and then a[*]b. This relies on the title having been set by SetTitle().
    title.chop(3); // the mark's place
    title.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
    return title;
}

// The answer is inverted against PerformSave and SaveOrElsewhere: true means the document is still
// unsaved. mAskSaveChanges() returns it directly as its reason to keep the window open.
bool DocumentWindow::Save()
{
    if (pFile.filePath().isEmpty())
        return AskSaveAs();
    return !SaveOrElsewhere(pFile);
}

bool DocumentWindow::AskSaveAs()
{
    FileRequest dialog;
    dialog.parent = this;
    dialog.suggestedName = DocumentName();
    // Comes after the parent and suggested name are filled in, so a subclass can replace either of
    // them.
    SetupSaveDialog(dialog);
    const QString chosen = Seams::dialogs().chooseSaveFile(dialog);
    if (chosen.isEmpty())
        return true;
    return !SaveOrElsewhere(QFileInfo(chosen));
}

bool DocumentWindow::SaveOrElsewhere(const QFileInfo& file)
{
    // Cleared before each attempt, so a request left from an earlier save cannot open a Save As
    // dialog for this one.
    mSaveElsewhere = false;
    if (PerformSave(file))
        return true;
    // The request is read and cleared in one step, because AskSaveAs() comes back into this method
    // with the newly chosen file. An ordinary write failure leaves the flag false and ends here.
    if (!std::exchange(mSaveElsewhere, false))
        return false;
    return !AskSaveAs();
}

// Pending edits are committed first so that they reach the file. A false from SaveFile leaves the
// modified flag, file and title alone and shows nothing here, so SaveFile has to report its own
// failure, as WriteDocumentFile does.
bool DocumentWindow::PerformSave(const QFileInfo& file)
{
    CommitPendingEdits();
    if (!SaveFile(file))
        return false;
    setModified(false);
    // At this point File() still gives the previous file, since setFile() comes next. The title is
    // refreshed last because setFile() does not retitle.
    DocumentSaved();
    setFile(file);
    SetTitle();
    RecentFilesManager::Add(file);
    return true;
}

bool DocumentWindow::WriteDocumentFile(const QFileInfo& file, const QByteArray& bytes)
{
    QString why;
    if (AtomicFile::write(file.absoluteFilePath(), bytes, &why))
        return true;
    ReportWriteFailure(file, why);
    return false;
}

void DocumentWindow::ReportWriteFailure(const QFileInfo& file, const QString& why)
{
    qCWarning(lcDocFrame) << "could not write" << file.filePath() << why;
    Seams::dialogs().beep();
    QString message = kCantWriteFile() + file.fileName();
    if (!why.isEmpty())
        message += QStringLiteral("\n\n") + why;
    Seams::dialogs().errorBox(message);
}

void DocumentWindow::RestoreItem(const QFileInfo& file)
{
    QString errorText;
    if (RestoreFile(file, errorText)) {
        // The file is bound only after a successful load, so a window whose load failed stays
        // untitled. The modified flag is not reset on this path: changes RestoreFile marked stay
        // marked unless the subclass clears them, for instance in FileLoaded.
        setFile(file);
        SetTitle();
        FileLoaded(file);
        return;
    }
    hide();
    MessageRequest request;
    // The file is named even when it is missing: which file failed is what the user needs to know.
    request.message = MDGlobals::kErrorOnOpen().replace(QStringLiteral("^0"),
        file.fileName().isEmpty() ? QString() : QLatin1Char('\'') + file.fileName() + QLatin1Char('\''));
    request.icon = MessageRequest::Stop;
    // The reader's reason stands in for the guess at a damaged file: a file that could not be read at all
    // (no permission, a pipe) is not in a wrong format.
    request.explanation = errorText.isEmpty() ? MDGlobals::kErrorOnOpenExpl() : errorText;
    Seams::dialogs().showMessage(request);
    // Whatever a half-done load marked changed is no document of the user's: close without asking.
    pIsModified = false;
    // Goes through closeEvent, which sets mClosed; OpenDocument() tests that before it would show
    // the window.
    close();
}

void DocumentWindow::Print()
{
    if (PrintSetup())
        return;
    MultipleDocumentApplication* app = MultipleDocumentApplication::current();
    QPrinter fallback;
    // The printer from the application's page setup is used when there is one, so its paper and
    // orientation apply. Otherwise a default printer, living until the end of this method, takes
    // its place.
    QPrinter* printer = app && app->PageSetupDialog() ? app->PageSetupDialog() : &fallback;
    QPrintDialog dialog(printer, this);
    dialog.setWindowModality(Qt::WindowModal);
    if (Seams::dialogs().runModal(dialog) != QDialog::Accepted)
        return;
    QPainter g;
    if (!g.begin(printer))
        return;
    PrintFile(g);
    g.end();
}

void DocumentWindow::ExportFile(const QVariantList& options)
{
    Export(options);
}

bool DocumentWindow::_FileClose_Action()
{
    close();
    return false;
}

bool DocumentWindow::_FilePrint_Action()
{
    if (pCanBePrinted)
        Print();
    return false;
}

bool DocumentWindow::_FileReverttoSaved_Action()
{
    // A waiting edit is part of what the revert throws away, not a change for the close guard to ask about.
    CommitPendingEdits();
    // A local copy, because the file is still needed after this window has closed.
    const QFileInfo file = pFile;
    // Enabled only while the file is there, but it may vanish between the menu and the command: closing
    // the window then would lose the document.
    if (!FileCommands::FileIsOK(file)) {
        Seams::dialogs().beep();
        return false;
    }
    // Cleared before close(), whose guard would otherwise offer to save the very changes being
    // thrown away.
    pIsModified = false;
    CarbonDeclares::SetWindowModified(this, false);
    // Once closed, this window is no longer among the open ones, so RestoreDocument() does not
    // just bring it forward but loads the file into a new window. The application's check for a
    // last closed window is queued, so it runs after the new one exists.
    close();
    if (MultipleDocumentApplication* app = MultipleDocumentApplication::current())
        app->RestoreDocument(file, false);
    return false;
}

bool DocumentWindow::_FileSaveAs_Action()
{
    AskSaveAs();
    return false;
}

bool DocumentWindow::_FileSave_Action()
{
    if (!pFile.filePath().isEmpty())
        Save();
    else
        AskSaveAs();
    return false;
}

void DocumentWindow::EnableMenuItemsPass()
{
    const bool modified = pIsModified || HasPendingEdits();
    DocumentMenus::setEnabled(QStringLiteral("FileSaveAs"), true);
    DocumentMenus::setEnabled(QStringLiteral("FileClose"), true);
    DocumentMenus::setEnabled(QStringLiteral("FileSave"), modified);
    DocumentMenus::setEnabled(QStringLiteral("FileRevertToSaved"), modified && FileCommands::FileIsOK(pFile));
    DocumentMenus::setEnabled(QStringLiteral("FilePrint"), pCanBePrinted);
    // Runs last, so a subclass can override the states set above.
    DocumentEnableMenuItems();
}

int32_t DocumentWindow::DocumentCounter()
{
    return documentCounter();
}

QList<DocumentWindow*> DocumentWindow::openDocumentWindows()
{
    QList<DocumentWindow*> windows;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* widget : all) {
        auto* window = qobject_cast<DocumentWindow*>(widget);
        // A window counts from Constructor() until its close is accepted. One that is closed but
        // not yet deleted is still among Qt's top-level widgets and has to be left out. The list
        // is a snapshot, so callers may close windows while walking it.
        if (window && window->mOpened && !window->mClosed)
            windows.append(window);
    }
    return windows;
}

// The mActive flag pairs the events: Activate runs once until a Deactivate follows. A closed
// window awaiting deletion cannot become active again.
void DocumentWindow::activateDocument()
{
    if (mActive || mClosed)
        return;
    mActive = true;
    Activate();
}

void DocumentWindow::deactivateDocument()
{
    if (!mActive)
        return;
    mActive = false;
    Deactivate();
}

bool DocumentWindow::Event_CancelClose(bool appQuitting)
{
    // Has to come before pIsModified is read, or an edit still held back would be lost without a
    // question.
    CommitPendingEdits();
    const bool keepForSheet = pIsModified ? mAskSaveChanges() : false;
    // Asked even when the save question has already kept the window open, so CancelClose must not
    // tear anything down. That belongs in DocumentClose, which runs only after the close is
    // accepted.
    const bool keepForSubclass = CancelClose(appQuitting);
    return keepForSheet || keepForSubclass;
}

bool DocumentWindow::mAskSaveChanges()
{
    MessageRequest request;
    request.message = kAskSaveChanges().replace(QStringLiteral("^0"), DocumentName());
    request.explanation = kAskSaveChangesExpl();
    request.title = kSaveChangesTitle();
    request.icon = MessageRequest::Question;
    request.actionCaption = QLatin1Char('&') + MDGlobals::kSave();
    request.cancelCaption = kCommonStrings::kCancel();
    request.cancelVisible = true;
    request.alternateCaption = QLatin1Char('&') + MDGlobals::kDontSave();
    request.alternateVisible = true;
    request.parent = this;
    switch (Seams::dialogs().showMessage(request)) {
    case MessageAnswer::Action:
        // Save() answers true when nothing was written. Choosing Save and then cancelling the file
        // dialog therefore keeps the window open instead of losing the document.
        return Save();
    case MessageAnswer::Alternate:
        return false;
    case MessageAnswer::Cancel:
        break;
    }
    return true;
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    // A repeated close is accepted at once, so the guard and DocumentClose do not run a second
    // time.
    if (mClosed) {
        event->accept();
        return;
    }
    MultipleDocumentApplication* app = MultipleDocumentApplication::current();
    if (Event_CancelClose(app && app->isQuitting())) {
        event->ignore();
        return;
    }
    event->accept();
    // Set before the events below, so code they call no longer finds this window among the open
    // ones. The application is told last, when DocumentClose has finished.
    mClosed = true;
    deactivateDocument();
    DocumentClose();
    if (app)
        app->documentWindowClosed();
}

bool DocumentWindow::CancelClose(bool)
{
    return false;
}
QString DocumentWindow::DocumentTypeString()
{
    return QString();
}
void DocumentWindow::DocumentEnableMenuItems() { }
void DocumentWindow::DocumentOpen() { }
void DocumentWindow::DocumentClose() { }
void DocumentWindow::PrintFile(QPainter&) { }
bool DocumentWindow::RestoreFile(const QFileInfo&, QString&)
{
    return false;
}
bool DocumentWindow::SaveFile(const QFileInfo&)
{
    return false;
}
void DocumentWindow::DocumentSaved() { }
void DocumentWindow::SetupSaveDialog(FileRequest&) { }
bool DocumentWindow::PrintSetup()
{
    return false;
}
void DocumentWindow::Export(const QVariantList&) { }
void DocumentWindow::FileLoaded(const QFileInfo&) { }
void DocumentWindow::Activate() { }
void DocumentWindow::Deactivate() { }
void DocumentWindow::CommitPendingEdits() { }
bool DocumentWindow::HasPendingEdits() const
{
    return false;
}
