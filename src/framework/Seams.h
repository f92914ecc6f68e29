// The program's few process-wide services that meet the desktop: dialogs and the beep, help tags, the
// keyboard and pointer state, the tick clock, the desktop (URLs, quitting), the clipboard, single-shot
// timers and random numbers. Each is a `Service<T>`
// whose default is the Qt form; tests install recording fakes, so no test ever blocks on a real modal
// dialog or depends on the real clock. `Seams::dialogs()`... are short names for `Service<T>::get()`.
#pragma once

#include "framework/Services.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QFileDialog;

// A message box: a message, an optional explanation below it, and up to three buttons.
struct MessageRequest {
    enum Icon { Note, Caution, Stop, Question };
    QString message;
    QString explanation;
    QString title; // the window title where the platform shows one
    Icon icon = Note;
    QString actionCaption = QStringLiteral("OK");
    QString cancelCaption = QStringLiteral("Cancel");
    QString alternateCaption;
    bool cancelVisible = false;
    bool alternateVisible = false;
    QPointer<QWidget> parent; // the window a sheet belongs to; null for an application-modal box
};

enum class MessageAnswer { Action, Cancel, Alternate };

// An open, save or choose-folder dialog.
struct FileRequest {
    QString title;
    QString prompt;
    QString initialFolder;
    QString suggestedName; // save dialogs
    // e.g. "Pictures (*.png *.jpg)". A save dialog adds the chosen filter's first extension to a name typed
    // without one.
    QStringList filters;
    QPointer<QWidget> parent;
};

// One row of a pop-up menu.
struct MenuEntry {
    QString text;
    bool checked = false;
    bool enabled = true;
    bool separator = false;
};

class Dialogs {
public:
    virtual ~Dialogs();
    static std::unique_ptr<Dialogs> makeDefault(); // the Qt form
    virtual MessageAnswer showMessage(const MessageRequest& request) = 0;
    // The path chosen, or "" when the user cancelled.
    virtual QString chooseOpenFile(const FileRequest& request) = 0;
    virtual QString chooseSaveFile(const FileRequest& request) = 0;
    virtual QString chooseFolder(const FileRequest& request) = 0;
    // The colour chosen, or nothing when the user cancelled.
    virtual std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) = 0;
    // The index of the entry chosen, or -1 when the menu was dismissed.
    virtual int popupMenu(const QList<MenuEntry>& entries, const QPoint& globalPos) = 0;
    // Runs one of our own modal dialogs (or sheets) and gives its result code.
    virtual int runModal(QDialog& dialog) = 0;
    virtual void beep() = 0;

    // The plain message box, the text and an OK button, with the icon of its kind: a note (information),
    // a request that cannot be done as it stands and the user can put right (warning), and a failure of
    // something the program tried (critical).
    void msgBox(const QString& text);
    void warningBox(const QString& text);
    void errorBox(const QString& text);
};

class HelpTagDisplay {
public:
    virtual ~HelpTagDisplay();
    static std::unique_ptr<HelpTagDisplay> makeDefault(); // the Qt form
    // Shows the text beside the global point; an empty text shows nothing.
    virtual void showTag(int x, int y, const QString& text) = 0;
    virtual void hideTag() = 0;
};

// The keyboard's modifier state right now and the pointer's global position (Mac Command is Ctrl,
// Option is Alt).
class InputState {
public:
    virtual ~InputState();
    static std::unique_ptr<InputState> makeDefault(); // the Qt form
    virtual bool shiftDown() const = 0;
    virtual bool optionDown() const = 0;
    virtual bool commandDown() const = 0;
    virtual bool controlDown() const = 0;
    virtual QPoint pointerGlobalPos() const = 0;
};

// Time in ticks of 1/60 s since start, and the double-click interval in ticks.
class Clock {
public:
    virtual ~Clock();
    static std::unique_ptr<Clock> makeDefault(); // the Qt form
    virtual int64_t ticks() const = 0;
    virtual int64_t milliseconds() const = 0;
    virtual int doubleClickTicks() const = 0;
};

class Desktop {
public:
    virtual ~Desktop();
    static std::unique_ptr<Desktop> makeDefault(); // the Qt form
    // Opens the URL in the user's browser or mail program; false when nothing could open it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Opens the local file with the program the desktop gives its kind. Whether one did may be known only
    // when the desktop's opener ends: `failed` then runs from the event loop (at once when there is none).
    virtual void openFile(const QString& path, std::function<void()> failed) = 0;
    // Ends the event loop with the status once control returns to it; asked before the loop runs, the
    // loop ends as soon as it starts.
    virtual void requestQuit(int status) = 0;
};

// The system clipboard's plain text.
class Clipboard {
public:
    virtual ~Clipboard();
    static std::unique_ptr<Clipboard> makeDefault(); // the Qt form
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

// A timer that runs its action once, a period after it was started. Starting it again restarts the count.
class SingleShotTimer {
public:
    virtual ~SingleShotTimer();
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // Milliseconds left before it fires, -1 when it is not running.
    virtual int remainingTime() const = 0;
};

// Makes the single-shot timers, so tests move time on instead of waiting for it.
class Timers {
public:
    virtual ~Timers();
    static std::unique_ptr<Timers> makeDefault(); // the Qt form
    // A precise timer keeps to the millisecond; the others may run a few percent late. The action runs
    // from the event loop and never after the timer is gone.
    virtual std::unique_ptr<SingleShotTimer> newSingleShot(std::function<void()> action, bool precise) = 0;
};

// Random whole numbers (shape ids, picture numbers of previews).
class RandomNumbers {
public:
    virtual ~RandomNumbers();
    static std::unique_ptr<RandomNumbers> makeDefault(); // the system's generator
    // A number from 0 to highest - 1.
    virtual uint32_t bounded(uint32_t highest) = 0;
};

namespace Seams {
// The dialog the Qt form runs for an open or save request, made but not shown: the title (else the
// prompt, or both when they differ), the starting file and the filters. Tests look at it offscreen.
enum class FileDialogKind { Open, Save };
std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest& request, FileDialogKind kind);
// The window title a file request shows.
QString fileDialogCaption(const FileRequest& request);

inline Dialogs& dialogs()
{
    return Service<Dialogs>::get();
}
inline HelpTagDisplay& helpTags()
{
    return Service<HelpTagDisplay>::get();
}
inline InputState& input()
{
    return Service<InputState>::get();
}
inline Clock& clock()
{
    return Service<Clock>::get();
}
inline Desktop& desktop()
{
    return Service<Desktop>::get();
}
inline Clipboard& clipboard()
{
    return Service<Clipboard>::get();
}
inline Timers& timers()
{
    return Service<Timers>::get();
}
inline RandomNumbers& random()
{
    return Service<RandomNumbers>::get();
}
}
