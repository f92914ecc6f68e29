// Recording fakes for the framework's seams. Each records what the code asked for and answers from a
// queue the test fills; an empty queue gives the "cancel" answer (Action for message boxes).
#pragma once

#include "framework/Seams.h"

#include <QDialog>
#include <QQueue>
#include <QRandomGenerator>
#include <functional>
#include <memory>

class FakeDialogs final : public Dialogs {
public:
    QList<MessageRequest> messages;
    QQueue<MessageAnswer> messageAnswers;
    QList<FileRequest> fileRequests;
    QQueue<QString> fileAnswers; // answers open, save and folder dialogs in order
    QList<QColor> colorRequests;
    QQueue<std::optional<QColor>> colorAnswers;
    QList<QList<MenuEntry>> menus;
    QList<QPoint> menuPositions;
    QQueue<int> menuAnswers;
    QList<QString> modalDialogs; // object names (or class names) of the dialogs run
    QQueue<std::function<int(QDialog&)>> modalHandlers;
    int beeps = 0;
    // Runs while a message, chooser or colour picker is open, before it answers: where a test puts a real
    // window in front, as the real dialog would be.
    std::function<void()> whileOpen;

    // The message texts only, for short assertions.
    QStringList messageTexts() const;

    MessageAnswer showMessage(const MessageRequest& request) override;
    QString chooseOpenFile(const FileRequest& request) override;
    QString chooseSaveFile(const FileRequest& request) override;
    QString chooseFolder(const FileRequest& request) override;
    std::optional<QColor> pickColor(const QColor& initial, const QString& prompt) override;
    int popupMenu(const QList<MenuEntry>& entries, const QPoint& globalPos) override;
    int runModal(QDialog& dialog) override;
    void beep() override { ++beeps; }
};

class FakeHelpTags final : public HelpTagDisplay {
public:
    struct Shown {
        int x;
        int y;
        QString text;
    };
    QList<Shown> shown;
    int hides = 0;
    bool visible = false;
    void showTag(int x, int y, const QString& text) override;
    void hideTag() override;
};

class FakeInput final : public InputState {
public:
    bool shift = false;
    bool option = false;
    bool command = false;
    bool control = false;
    QPoint pointer;
    bool shiftDown() const override { return shift; }
    bool optionDown() const override { return option; }
    bool commandDown() const override { return command; }
    bool controlDown() const override { return control; }
    QPoint pointerGlobalPos() const override { return pointer; }
};

class FakeClock final : public Clock {
public:
    int64_t now = 1000; // ticks
    int doubleClick = 30; // ticks (half a second)
    void advance(int64_t t) { now += t; }
    int64_t ticks() const override { return now; }
    int64_t milliseconds() const override { return now * 1000 / 60; }
    int doubleClickTicks() const override { return doubleClick; }
};

class FakeDesktop final : public Desktop {
public:
    QList<QUrl> openedUrls;
    QList<int> quitRequests;
    bool canOpen = true; // false: a desktop with no program for the address
    bool openUrl(const QUrl& url) override
    {
        openedUrls.append(url);
        return canOpen;
    }
    QStringList openedFiles;
    void openFile(const QString& path, std::function<void()> failed) override
    {
        openedFiles.append(path);
        if (!canOpen)
            failed();
    }
    void requestQuit(int status) override { quitRequests.append(status); }
};

class FakeClipboard final : public Clipboard {
public:
    QString contents;
    QString text() const override { return contents; }
    void setText(const QString& text) override { contents = text; }
};

// Timers on a time of their own: nothing fires until the test moves the time on with advance().
class FakeTimers final : public Timers {
public:
    FakeTimers();
    ~FakeTimers() override;
    std::unique_ptr<SingleShotTimer> newSingleShot(std::function<void()> action, bool precise) override;
    // Moves the time on, running the action of every timer that comes due on the way, in time order.
    void advance(int milliseconds);
    // The timers that are running now.
    int running() const;

    struct State;

private:
    std::shared_ptr<State> mState; // shared with the timers, which may outlive the service
};

// Answers from the queue, then from a generator with a fixed seed, so runs repeat.
class FakeRandomNumbers final : public RandomNumbers {
public:
    QQueue<uint32_t> answers;
    uint32_t bounded(uint32_t highest) override;

private:
    QRandomGenerator mGenerator { 19 };
};

namespace TestSupport {
// The fakes installed by installFakes(); valid until the next installFakes().
FakeDialogs& dialogs();
FakeHelpTags& helpTags();
FakeInput& input();
FakeClock& clock();
FakeDesktop& desktop();
FakeClipboard& clipboard();
FakeTimers& timers();
FakeRandomNumbers& random();
}
