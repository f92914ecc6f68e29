// A document window and an application for document-framework tests: the window's content is a text,
// its loads and saves are scripted (or written for real through the framework's atomic write), and every
// class-chain event is recorded as a line.
#pragma once

#include "core/ApplicationIdentity.h"
#include "core/Preferences.h"
#include "docframe/MultipleDocumentApplication.h"
#include "docframe/ShowToolbarMenuItem.h"
#include "docframe/UndoWindow.h"
#include "docframe/WindowMenuItem.h"
#include "framework/AtomicFile.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/MenuTesting.h"
#include "support/PrivateHome.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QQueue>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

class TestDocWindow : public UndoWindow {
public:
    QString typeString; // DocumentTypeString's answer
    QQueue<bool> restoreAnswers; // empty: loads when the file can be read
    QString restoreErrorText;
    QQueue<bool> saveAnswers; // empty: writes `content` through the atomic write
    QByteArray content = "document";
    bool keepOpen = false; // CancelClose's answer
    QStringList events;
    QStringList* sharedLog = nullptr; // also written here when set (outlives the window)

    using DocumentWindow::CanBeModified;

protected:
    void log(const QString& line)
    {
        events << line;
        if (sharedLog)
            *sharedLog << Title() + QStringLiteral(": ") + line;
    }
    QString DocumentTypeString() override { return typeString; }
    bool RestoreFile(const QFileInfo& file, QString& errorText) override
    {
        log(QStringLiteral("RestoreFile ") + file.fileName());
        errorText = restoreErrorText;
        if (!restoreAnswers.isEmpty())
            return restoreAnswers.dequeue();
        QFile f(file.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            return false;
        content = f.readAll();
        setModified(false);
        return true;
    }
    bool SaveFile(const QFileInfo& file) override
    {
        log(QStringLiteral("SaveFile ") + file.fileName());
        if (!saveAnswers.isEmpty())
            return saveAnswers.dequeue();
        return WriteDocumentFile(file, content);
    }
    void FileLoaded(const QFileInfo& file) override { log(QStringLiteral("FileLoaded ") + file.fileName()); }
    bool CancelClose(bool appQuitting) override
    {
        log(appQuitting ? QStringLiteral("CancelClose quitting") : QStringLiteral("CancelClose"));
        return keepOpen;
    }
    void Open() override { log(QStringLiteral("Open")); }
    void Close() override { log(QStringLiteral("Close")); }
    void Activate() override { log(QStringLiteral("Activate")); }
    void Deactivate() override { log(QStringLiteral("Deactivate")); }
    bool PrintSetup() override
    {
        log(QStringLiteral("PrintSetup"));
        return false;
    }
    void PrintFile(QPainter&) override { log(QStringLiteral("PrintFile")); }
};

class TestApplication : public MultipleDocumentApplication {
public:
    std::function<void(TestDocWindow&)> setUp; // runs on each new window before it opens
    QList<QPointer<TestDocWindow>> made;
    QStringList events;

    TestDocWindow* last() const { return made.isEmpty() ? nullptr : made.last().data(); }

protected:
    DocumentWindow* CreateDocumentWindow() override
    {
        auto* window = new TestDocWindow;
        made << window;
        if (setUp)
            setUp(*window);
        return window;
    }
    void NewDocument(bool fromSystem) override
    {
        events << (fromSystem ? QStringLiteral("NewDocument system") : QStringLiteral("NewDocument"));
        MultipleDocumentApplication::NewDocument(fromSystem);
    }
    void OpenDocument(const QFileInfo& file, bool fromSystem) override
    {
        events
            << QStringLiteral("OpenDocument ") + file.fileName() + (fromSystem ? QStringLiteral(" system") : QString());
        MultipleDocumentApplication::OpenDocument(file, fromSystem);
    }
    void Open() override { events << QStringLiteral("Open"); }
    void Close() override { events << QStringLiteral("Close"); }
    QString GetApplicationIdentifier() override { return QStringLiteral("net.plotweave.Plotweave"); }
    QStringList GetOpenDocumentTypes() override { return { QStringLiteral("Map (*.zplw)") }; }
};

class TestIdentity final : public ApplicationIdentity {
public:
    QString ApplicationIdentifier() const override { return QStringLiteral("net.plotweave.Plotweave"); }
    QString ApplicationName() const override { return QStringLiteral("Plotweave"); }
};

// Atomic writes that fail on demand.
class FailingWrites final : public AtomicFileFaults {
public:
    bool write = false;
    bool commit = false;
    bool failWrite(const QString&) override { return write; }
    bool failCommit(const QString&) override { return commit; }
};

namespace DocFrame {

inline QString preferencesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/net.plotweave.Plotweave.xml");
}

inline QByteArray readAll(const QString& path)
{
    return TestSupport::fileBytes(path);
}

inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    TestSupport::writeFile(path, bytes);
    return QFileInfo(path).absoluteFilePath();
}

inline MenuItem* addItem(
    MenuItem* parent, const QString& name, const QString& text, std::unique_ptr<MenuItem> made = {})
{
    if (!made)
        made = std::make_unique<MenuItem>();
    made->setName(name);
    made->setText(text);
    return parent->Append(std::move(made));
}

// The menus the document framework works on, as the program's bar has them.
inline void buildMenuBar()
{
    MenuItem& bar = Service<MenuModel>::get().bar();
    MenuItem* file = addItem(&bar, QStringLiteral("FileMenu"), QStringLiteral("File"));
    addItem(file, QStringLiteral("FileNew"), QStringLiteral("New"));
    addItem(file, QStringLiteral("FileOPen"), QStringLiteral("Open..."));
    MenuItem* recent = addItem(file, QStringLiteral("FileOpenRecent"), QStringLiteral("Open Recent"));
    addItem(recent, QStringLiteral("UntitledSeparator7"), QStringLiteral("-"));
    addItem(recent, QStringLiteral("OpenRecentClearMenu"), QStringLiteral("Clear Menu"));
    addItem(file, QStringLiteral("FileClose"), QStringLiteral("Close"));
    addItem(file, QStringLiteral("FileSave"), QStringLiteral("Save"));
    addItem(file, QStringLiteral("FileSaveAs"), QStringLiteral("Save As..."));
    addItem(file, QStringLiteral("FileRevertToSaved"), QStringLiteral("Revert To Saved"));
    addItem(file, QStringLiteral("FilePageSetup"), QStringLiteral("Page Setup..."));
    addItem(file, QStringLiteral("FilePrint"), QStringLiteral("Print..."));
    addItem(file, QStringLiteral("FileQuit"), QStringLiteral("Quit"), std::make_unique<QuitMenuItem>());
    MenuItem* edit = addItem(&bar, QStringLiteral("EditMenu"), QStringLiteral("Edit"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("Undo"));
    addItem(edit, QStringLiteral("EditRedo"), QStringLiteral("Redo"));
    addItem(edit, QStringLiteral("EditPreferences"), QStringLiteral("Preferences"));
    MenuItem* view = addItem(&bar, QStringLiteral("ViewMenu"), QStringLiteral("View"));
    addItem(view, QStringLiteral("ViewShowToolbar"), QStringLiteral("Show Toolbar"),
        std::make_unique<ShowToolbarMenuItem>());
    MenuItem* window = addItem(&bar, QStringLiteral("WindowMenu"), QStringLiteral("Window"));
    addItem(window, QStringLiteral("WindowMInimize"), QStringLiteral("Minimize"));
    addItem(window, QStringLiteral("WindowZoom"), QStringLiteral("Zoom"));
    addItem(window, QStringLiteral("UntitledMenu3"), QStringLiteral("-"), std::make_unique<WindowMenuItem>());
    addItem(window, QStringLiteral("WindowBringAllToFront"), QStringLiteral("Bring All To Front"));
    addItem(window, QStringLiteral("UntitledSeparator6"), QStringLiteral("-"));
    addItem(window, QStringLiteral("WindowShowMediaBrowser"), QStringLiteral("Show Media Browser"));
    addItem(window, QStringLiteral("UntitledMenu2"), QStringLiteral("-"));
    MenuItem* help = addItem(&bar, QStringLiteral("HelpMenu"), QStringLiteral("Help"));
    addItem(help, QStringLiteral("HelpAbout"), QStringLiteral("About Plotweave"));
}

inline MenuItem* menuItem(const QString& name)
{
    return Service<MenuModel>::get().Child(name);
}

// A fresh start: no services but fresh fakes, no preferences in memory (nor on disk unless kept, as for a
// new launch after a quit), the document menus.
inline void freshStart(bool keepPreferencesFile = false)
{
    Services::resetAll();
    TestSupport::installFakes();
    Service<Preferences::Memory>::reset();
    if (!keepPreferencesFile)
        QFile::remove(preferencesPath());
    Service<ApplicationIdentity>::install(std::make_unique<TestIdentity>());
    buildMenuBar();
}

inline void closeEverything()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* widget : all) {
        if (auto* document = qobject_cast<DocumentWindow*>(widget))
            document->setModified(false);
        widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Services::resetAll();
    Service<ApplicationIdentity>::install(nullptr);
}

// A window made and opened as the application makes a new document.
inline TestDocWindow* newWindow(const QString& typeString = QString())
{
    auto* window = new TestDocWindow;
    window->typeString = typeString;
    window->Constructor();
    window->show();
    return window;
}

// Shows the window as the active one, failing the test when the platform does not activate it.
inline void activate(QWidget* window)
{
    QVERIFY(showActive(window));
}

// One test function's world: a home of its own (so the preferences file is a private one), a folder for
// documents, fresh services with the document menus; everything closed and reset at the end.
class Session {
public:
    Session() { freshStart(); }
    ~Session() { closeEverything(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QString path(const QString& name) const { return mDir.filePath(name); }

private:
    PrivateHome mHome;
    QTemporaryDir mDir;
};

// A test class whose every test function runs in a fresh session: private home, no windows, no menus left
// over. No Q_OBJECT: it adds no slots, the test class's own meta-object carries TestCase's.
class SessionTest : public TestSupport::TestCase {
protected:
    void initTest() override { mSession = std::make_unique<Session>(); }
    void cleanupTest() override { mSession.reset(); }

    std::unique_ptr<Session> mSession;
};

}
