// The base of every document window: it binds the window to its file (none while untitled), keeps the
// document's modified flag and the window's modified mark, titles the window, and carries Save, Save As,
// Revert To Saved, Close with its save-changes sheet, Print and the open-failure dialog. What a document
// holds is the subclass's: it is asked through the protected events below, which pass down the class chain
// DocumentWindow → WindowMenuWindow → UndoWindow → the concrete window.
#pragma once

#include "framework/MenuHandlerTable.h"
#include "framework/MenuWindow.h"
#include "framework/Seams.h"

#include <QFileInfo>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QVariantList>
#include <cstdint>

class QPainter;

class DocumentWindow : public QMainWindow, public MenuWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // The second half of construction, run by whoever makes the window (the application's document hook):
    // the window opens (counter, untitled name, title, then the subclasses' Open), and only then may the
    // document be marked modified or printed.
    void Constructor();

    bool CanBeModified() const { return pCanBeModified; }
    // False also clears the modified flag and mark.
    void setCanBeModified(bool value);
    bool CanBePrinted() const { return pCanBePrinted; }
    void setCanBePrinted(bool value) { pCanBePrinted = value; }

    // The file's display name, else the untitled name.
    QString DocumentName() const;
    // The document's file; no item (an empty path) while untitled.
    QFileInfo File() const { return pFile; }
    // Stores the item (no item is ignored); does not retitle.
    void setFile(const QFileInfo& file);
    void SetFileToNil();

    bool Modified() const { return pIsModified; }
    // Stored only while the document can be modified; the mark always follows the stored flag.
    void setModified(bool value);

    // Saves to the file, or asks for one. True when nothing was saved (cancelled or failed).
    bool Save();
    // The save dialog, then the save. True when nothing was saved.
    bool AskSaveAs();
    // Loads the file into this fresh window; on failure shows the open-failure dialog and closes it.
    void RestoreItem(const QFileInfo& file);
    void Print();
    void SetTitle();
    void ExportFile(const QVariantList& options);

    // The title as shown, without the modified mark.
    QString Title() const;

    // The window's menu handlers, bound by each layer to the item names ("FileSave"...). Each answers False.
    bool _FileClose_Action();
    bool _FilePrint_Action();
    bool _FileReverttoSaved_Action();
    bool _FileSaveAs_Action();
    bool _FileSave_Action();

    // The menu enabling pass of the whole chain (the document's rules first, then the layers below).
    void EnableMenuItemsPass();

    // MenuWindow: the menu model asks the front window for its handlers and its enabling layer.
    MenuHandlerTable& menuHandlers() override { return mMenuHandlers; }
    void enableMenuItems() override { EnableMenuItemsPass(); }

    // Writes a document file whole or not at all. A failure beeps, shows "Unable to write to file: " and
    // the name (with the file system's explanation when one is known) and answers False; the old file stays.
    static bool WriteDocumentFile(const QFileInfo& file, const QByteArray& bytes);
    // The one report of a document file that could not be written: a beep, then "Unable to write to file: ",
    // the name and, when one is known, the file system's explanation.
    static void ReportWriteFailure(const QFileInfo& file, const QString& why);

    // How many document windows have opened since the program started.
    static int32_t DocumentCounter();
    // The document windows that have opened and not closed, in no particular order.
    static QList<DocumentWindow*> openDocumentWindows();
    // Whether this window has closed (its guard let it go); it may still exist until deleted.
    bool hasClosed() const { return mClosed; }

    // Called by the front-window tracker when this window becomes or stops being the front document.
    void activateDocument();
    void deactivateDocument();

protected:
    // Events of the class chain. Those nobody handles answer False, "" or nothing.

    // The window is closing; appQuitting tells whether the application quits. True keeps it open.
    virtual bool CancelClose(bool appQuitting);
    // The name of an untitled document ("" lets the window number it "Document N").
    virtual QString DocumentTypeString();
    virtual void DocumentEnableMenuItems();
    virtual void DocumentOpen();
    // The window closed (after the guard let it go).
    virtual void DocumentClose();
    virtual void PrintFile(QPainter& g);
    // Loads the file. True when loaded; on false an error text put into errorText is the open-failure
    // dialog's explanation (without one the dialog guesses at a damaged file).
    virtual bool RestoreFile(const QFileInfo& file, QString& errorText);
    // Writes the document into the file. True when written.
    virtual bool SaveFile(const QFileInfo& file);
    // Called from SaveFile when the file can no longer take the document and the user chose to save it
    // under another name: once SaveFile has answered False, the save runs Save As.
    void SaveElsewhere() { mSaveElsewhere = true; }
    // The document was written to its file and is no longer modified.
    virtual void DocumentSaved();
    // The save dialog before it shows: its folder, suggested name and file types.
    virtual void SetupSaveDialog(FileRequest& dialog);
    // True cancels printing.
    virtual bool PrintSetup();
    virtual void Export(const QVariantList& options);
    virtual void FileLoaded(const QFileInfo& file);
    // The window became, or stopped being, the front document window.
    virtual void Activate();
    virtual void Deactivate();
    // Edits held back by a companion window (a typing delay) go into the document now: called before the
    // document is saved, reverted or its close guard looks at the modified flag.
    virtual void CommitPendingEdits();
    // True while such an edit waits: the menus count the document as modified, so Save is there for it.
    virtual bool HasPendingEdits() const;

    void closeEvent(QCloseEvent* event) override;

private:
    bool Event_CancelClose(bool appQuitting);
    bool mAskSaveChanges();
    bool PerformSave(const QFileInfo& file);
    // PerformSave, then Save As when SaveFile asked for it. True when the document was saved.
    bool SaveOrElsewhere(const QFileInfo& file);

    bool pCanBeModified = false;
    bool pCanBePrinted = false;
    QString pDocumentTypeString;
    QFileInfo pFile;
    bool pIsModified = false;
    bool mOpened = false;
    bool mClosed = false;
    bool mActive = false;
    bool mSaveElsewhere = false;
    MenuHandlerTable mMenuHandlers;
};
