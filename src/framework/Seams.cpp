// The Qt forms of the process-wide services that meet the desktop.
#include "framework/Seams.h"
#include "framework/HelpTagWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cstdlib>

// Carries out the desktop services through Qt: dialogs, menus, help tags, input state, time,
// opening files, quitting, clipboard, timers and random numbers. The implementing classes stay in
// unnamed namespaces and are reached as base pointers, from the makeDefault functions that
// Service<T> calls for an empty slot or, for one timer, from newSingleShot. A dialog call that
// waits for an answer passes refuseInTests first; open and save requests are then built by
// Seams::makeFileDialog and run by runFileDialog.
Dialogs::~Dialogs() = default;
HelpTagDisplay::~HelpTagDisplay() = default;
InputState::~InputState() = default;
Clock::~Clock() = default;
Desktop::~Desktop() = default;
Clipboard::~Clipboard() = default;
SingleShotTimer::~SingleShotTimer() = default;
Timers::~Timers() = default;
RandomNumbers::~RandomNumbers() = default;

namespace {

// Goes through the virtual showMessage, so an installed fake sees these plain boxes too. Title,
// explanation and parent keep their empty defaults, which leaves one OK button, and the answer is
// dropped because there is only one.
void plainMessage(Dialogs& dialogs, const QString& text, MessageRequest::Icon icon)
{
    MessageRequest request;
    request.message = text;
    request.icon = icon;
    dialogs.showMessage(request);
}

}

void Dialogs::msgBox(const QString& text)
{
    plainMessage(*this, text, MessageRequest::Note);
}

void Dialogs::warningBox(const QString& text)
{
    plainMessage(*this, text, MessageRequest::Caution);
}

void Dialogs::errorBox(const QString& text)
{
    plainMessage(*this, text, MessageRequest::Stop);
}

namespace {

// A test that reaches a real modal dialog would hang on the offscreen platform; stop it loudly instead.
void refuseInTests(const char* what)
{
    // qFatal ends the process, so the caller never gets as far as showing its dialog in test mode.
    if (QStandardPaths::isTestModeEnabled())
        qFatal("A test opened a real %s; answer it through the test fakes instead.", what);
}

QString joinFilters(const QStringList& filters)
{
    // QFileDialog takes its filters as one string, split at the double semicolons.
    return filters.join(QStringLiteral(";;"));
}

// The first extension a filter lists ("Plotweave map (*.zplw *.ZPLW)" gives "zplw"); "" for "*" or none.
QString firstExtension(const QString& filter)
{
    // Compiled once and kept. The capture stops at the first character that is no letter, digit or
    // underscore, so "*.tar.gz" gives "tar".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString runFileDialog(QFileDialog& dialog)
{
    // Cancelling and an empty selection both end as "", and the check keeps constFirst() from
    // being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

class QtDialogs final : public Dialogs {
public:
    MessageAnswer showMessage(const MessageRequest& request) override
    {
        refuseInTests("message box");
        QMessageBox box(request.parent);
        box.setWindowTitle(request.title);
        box.setText(request.message);
        box.setInformativeText(request.explanation);
        box.setIcon(request.icon == MessageRequest::Stop   ? QMessageBox::Critical
                : request.icon == MessageRequest::Caution  ? QMessageBox::Warning
                : request.icon == MessageRequest::Question ? QMessageBox::Question
                                                           : QMessageBox::Information);
        // The role tells the platform where to place each button; the answer below is found by
        // comparing button pointers, not roles.
        QPushButton* action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
        QPushButton* cancel
            = request.cancelVisible ? box.addButton(request.cancelCaption, QMessageBox::RejectRole) : nullptr;
        QPushButton* alternate = request.alternateVisible
            ? box.addButton(request.alternateCaption, QMessageBox::DestructiveRole)
            : nullptr;
        box.setDefaultButton(action);
        // With a parent the box blocks just that window; without one, exec() makes it modal to the
        // whole application.
        if (request.parent)
            box.setWindowModality(Qt::WindowModal);
        box.exec();
        // The pointers are tested first because clickedButton() may be null, and a hidden button,
        // null as well, would then seem to match. Whatever is neither Cancel nor Alternate counts
        // as Action.
        if (cancel && box.clickedButton() == cancel)
            return MessageAnswer::Cancel;
        if (alternate && box.clickedButton() == alternate)
            return MessageAnswer::Alternate;
        return MessageAnswer::Action;
    }

    QString chooseOpenFile(const FileRequest& request) override
    {
        refuseInTests("open dialog");
        // The temporary dialog lives until the end of this statement, so it is still there while
        // runFileDialog runs it and copies out the path.
        return runFileDialog(*Seams::makeFileDialog(request, Seams::FileDialogKind::Open));
    }

    QString chooseSaveFile(const FileRequest& request) override
    {
        refuseInTests("save dialog");
        return runFileDialog(*Seams::makeFileDialog(request, Seams::FileDialogKind::Save));
    }

    QString chooseFolder(const FileRequest& request) override
    {
        refuseInTests("folder dialog");
        // Uses Qt's ready-made folder dialog, so the request's filters and suggested name play no
        // part here. Cancelling gives an empty string.
        return QFileDialog::getExistingDirectory(
            request.parent, Seams::fileDialogCaption(request), request.initialFolder);
    }

    std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override
    {
        refuseInTests("colour picker");
        const QColor c = QColorDialog::getColor(initial, nullptr, prompt);
        // Qt reports a cancelled picker as an invalid colour, which becomes nullopt here so that
        // callers never receive one.
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    int popupMenu(const QList<MenuEntry>& entries, const QPoint& globalPos) override
    {
        refuseInTests("pop-up menu");
        QMenu menu;
        // Holds one action per entry, separators included, so that a position here is also the
        // index in entries. With Copy, a separator and Paste, choosing Paste gives 2.
        QList<QAction*> actions;
        for (const MenuEntry& e : entries) {
            if (e.separator) {
                actions.append(menu.addSeparator());
                continue;
            }
            QAction* a = menu.addAction(e.text);
            // Only a checked entry is made checkable; the others stay plain rows.
            a->setCheckable(e.checked);
            a->setChecked(e.checked);
            a->setEnabled(e.enabled);
            actions.append(a);
        }
        // The menu owns the actions, so it must still exist when the chosen one is looked up; null
        // means it was dismissed.
        QAction* chosen = menu.exec(globalPos);
        return chosen ? int(actions.indexOf(chosen)) : -1;
    }

    int runModal(QDialog& dialog) override
    {
        refuseInTests("modal dialog");
        return dialog.exec();
    }

    void beep() override { QApplication::beep(); }
};

// One tag window for the whole program, made at the first tag. It goes with the application: when the
// event loop ends, or when the service is replaced while the application still runs.
class QtHelpTags final : public HelpTagDisplay {
public:
    ~QtHelpTags() override
    {
        // The service sits in a static slot that can outlive the application, and a widget must
        // not be deleted once that is gone. By then aboutToQuit has normally deleted the window.
        if (QCoreApplication::instance())
            delete mWindow.data();
    }
    void showTag(int x, int y, const QString& text) override
    {
        // Returns before a window is made, and a tag already on screen stays as it is.
        if (text.isEmpty())
            return;
        if (!mWindow) {
            mWindow = new HelpTagWindow;
            // The handler holds its own QPointer rather than this, since the service may be
            // replaced before the program quits. If the window went with it, the pointer is null
            // and the delete does nothing.
            QPointer<HelpTagWindow> window = mWindow;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [window] { delete window.data(); });
        }
        mWindow->showTag(x, y, text);
    }
    void hideTag() override
    {
        if (mWindow)
            mWindow->hideTag();
    }

private:
    QPointer<HelpTagWindow> mWindow;
};

// queryKeyboardModifiers() asks the window system for the present state, where keyboardModifiers()
// would give that of the last event handled. As Ctrl stands for Command, the Control key is read
// from Meta.
class QtInput final : public InputState {
public:
    bool shiftDown() const override { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }
    bool optionDown() const override { return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier; }
    bool commandDown() const override { return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier; }
    bool controlDown() const override { return QGuiApplication::queryKeyboardModifiers() & Qt::MetaModifier; }
    QPoint pointerGlobalPos() const override { return QCursor::pos(); }
};

class QtClock final : public Clock {
public:
    // Time counts from the making of this object, which is the first use of the clock service, not
    // the program's start.
    QtClock() { mTimer.start(); }
    // Multiplying before dividing keeps the fraction until the end, and the result is rounded
    // down: 16 ms is tick 0, 17 ms tick 1 and 1500 ms tick 90.
    int64_t ticks() const override { return mTimer.elapsed() * 60 / 1000; }
    int64_t milliseconds() const override { return mTimer.elapsed(); }
    int doubleClickTicks() const override { return QApplication::doubleClickInterval() * 60 / 1000; }

private:
    QElapsedTimer mTimer;
};

class QtDesktop final : public Desktop {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    void openFile(const QString& path, std::function<void()> failed) override
    {
        // xdg-open tells only by its exit whether a program took the file: with none for the file's kind it
        // just ends in failure, while Qt, which starts it detached, reports that it was started.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        // Without xdg-open on the search path Qt has to do it, and failed then runs before this
        // method returns.
        if (opener.isEmpty()) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                failed();
            return;
        }
        // The process must outlive this call, so the application owns it until a handler below
        // deletes it.
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        QObject::connect(
            process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
                // deleteLater, because the process is still sending this signal. The exit status
                // is tested beside the code, as a crashed opener's code means nothing.
                process->deleteLater();
                if (status != QProcess::NormalExit || code != 0)
                    failed();
            });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
            // A process that failed to start sends no finished signal, so it is dealt with here. A
            // crash sends both signals and is left to the handler above, which keeps failed from
            // running twice.
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            failed();
        });
        // An opener that waits for the viewer may outlive the program; it is not asked about then.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
            [process] { QObject::disconnect(process, nullptr, nullptr, nullptr); });
        // Started after the connections are made, so no early failure is missed. The path goes as
        // an argument of its own with no shell between, so spaces in it need no quoting.
        process->start(opener, { path });
    }
    // Qt drops an exit asked for while no event loop runs, and a resource found missing at start-up asks
    // before the loop starts: that request is held until the loop runs. Without an application there
    // is no loop to wait for.
    void requestQuit(int status) override
    {
        if (!QCoreApplication::instance())
            std::exit(status);
        // loopLevel() counts the loops running in the calling thread. At 0 the queued call waits
        // among the application's events and is delivered once its loop turns.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(status);
        else
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    }
};

class QtClipboard final : public Clipboard {
public:
    // Gives an empty string when the clipboard holds no plain text.
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

class QtSingleShotTimer final : public SingleShotTimer {
public:
    QtSingleShotTimer(std::function<void()> action, bool precise)
    {
        mTimer.setSingleShot(true);
        mTimer.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
        // The connection owns the action and ends with mTimer, so destroying this object also
        // rules out a late call.
        QObject::connect(&mTimer, &QTimer::timeout, [action = std::move(action)] { action(); });
    }
    void start(int milliseconds) override { mTimer.start(milliseconds); }
    void stop() override { mTimer.stop(); }
    bool isActive() const override { return mTimer.isActive(); }
    int remainingTime() const override { return mTimer.remainingTime(); }

private:
    QTimer mTimer;
};

class QtTimers final : public Timers {
public:
    std::unique_ptr<SingleShotTimer> newSingleShot(std::function<void()> action, bool precise) override
    {
        return std::make_unique<QtSingleShotTimer>(std::move(action), precise);
    }
};

class SystemRandomNumbers final : public RandomNumbers {
public:
    // Qt seeds the global generator itself, so nothing has to be set up before the first number.
    uint32_t bounded(uint32_t highest) override { return QRandomGenerator::global()->bounded(highest); }
};

}

// Service<T>::find() looks for a makeDefault at compile time and calls it whenever its slot is
// empty: at first use, and again after a reset.
std::unique_ptr<Dialogs> Dialogs::makeDefault()
{
    return std::make_unique<QtDialogs>();
}
std::unique_ptr<HelpTagDisplay> HelpTagDisplay::makeDefault()
{
    return std::make_unique<QtHelpTags>();
}
std::unique_ptr<InputState> InputState::makeDefault()
{
    return std::make_unique<QtInput>();
}
// A clock made after a reset starts from zero again, so ticks taken before it cannot be compared
// with later ones.
std::unique_ptr<Clock> Clock::makeDefault()
{
    return std::make_unique<QtClock>();
}
std::unique_ptr<Desktop> Desktop::makeDefault()
{
    return std::make_unique<QtDesktop>();
}
std::unique_ptr<Clipboard> Clipboard::makeDefault()
{
    return std::make_unique<QtClipboard>();
}
std::unique_ptr<Timers> Timers::makeDefault()
{
    return std::make_unique<QtTimers>();
}
std::unique_ptr<RandomNumbers> RandomNumbers::makeDefault()
{
    return std::make_unique<SystemRandomNumbers>();
}

QString Seams::fileDialogCaption(const FileRequest& request)
{
    // Equal texts are shown once, and two empty ones give an empty caption. Title "Export" with
    // prompt "Choose a name" gives "Export: Choose a name".
    if (request.prompt.isEmpty() || request.prompt == request.title)
        return request.title;
    if (request.title.isEmpty())
        return request.prompt;
    return request.title + QStringLiteral(": ") + request.prompt;
}

std::unique_ptr<QFileDialog> Seams::makeFileDialog(const FileRequest& request, FileDialogKind kind)
{
    QString start = request.initialFolder;
    // Folder "/home/me" and name "map" give "/home/me/map", which opens the folder with the name
    // filled in. With no folder the name stands alone, since a leading slash would point to the
    // root.
    if (kind == FileDialogKind::Save && !request.suggestedName.isEmpty())
        start = start.isEmpty() ? request.suggestedName : start + QLatin1Char('/') + request.suggestedName;
    auto dialog = std::make_unique<QFileDialog>(
        request.parent, fileDialogCaption(request), start, joinFilters(request.filters));
    if (kind == FileDialogKind::Open) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // Open requests leave here, so the non-native option, the window modality and the suffix
        // below apply to saving only.
        return dialog;
    }
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Our own (non-native) dialog, so that on a document it is a sheet: modal to that window only.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (request.parent)
        dialog->setWindowModality(Qt::WindowModal);
    // A name typed without an extension gets that of the chosen kind, as Linux programs do; the dialog then
    // asks before replacing a file of the completed name.
    QFileDialog* const shown = dialog.get();
    // Captures the plain pointer because ownership passes to the caller on return. A filter such
    // as "All files (*)" gives an empty suffix, which leaves typed names unchanged.
    const auto followFilter = [shown](const QString& filter) { shown->setDefaultSuffix(firstExtension(filter)); };
    // filterSelected comes only when the user picks a filter, so the suffix of the first one,
    // preselected, is set by hand. With "Pictures (*.png *.jpg)" a typed "a" becomes "a.png".
    if (!request.filters.isEmpty())
        followFilter(request.filters.constFirst());
    QObject::connect(shown, &QFileDialog::filterSelected, shown, followFilter);
    return dialog;
}
