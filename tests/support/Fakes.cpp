// Recording fakes for the framework's seams.
#include "support/Fakes.h"
#include "support/TestMain.h"

#include <algorithm>
#include <map>

// These fakes note what the program asks of them and answer from queues a test fills beforehand,
// with a fixed fallback when a queue of dialog answers is empty. Time stands still for the timers
// until a test calls advance, which runs the due actions directly in the caller. installFakes has
// to come first: it hands each fake to its Service and keeps a plain pointer, through which
// dialogs(), timers() and the other accessors reach the same object the program uses.
QStringList FakeDialogs::messageTexts() const
{
    QStringList texts;
    for (const MessageRequest& m : messages)
        texts.append(m.message);
    return texts;
}

MessageAnswer FakeDialogs::showMessage(const MessageRequest& request)
{
    messages.append(request);
    // The hook runs after the request is noted and before an answer is taken, so it can inspect
    // the request and even queue the answer.
    if (whileOpen)
        whileOpen();
    return messageAnswers.isEmpty() ? MessageAnswer::Action : messageAnswers.dequeue();
}

QString FakeDialogs::chooseOpenFile(const FileRequest& request)
{
    fileRequests.append(request);
    if (whileOpen)
        whileOpen();
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

// Open, save and folder dialogs share one request list and one answer queue, so answers must be
// queued in the order the dialogs appear, whatever their kind.
QString FakeDialogs::chooseSaveFile(const FileRequest& request)
{
    return chooseOpenFile(request);
}

QString FakeDialogs::chooseFolder(const FileRequest& request)
{
    return chooseOpenFile(request);
}

std::optional<QColor> FakeDialogs::pickColor(const QColor& initial, const QString&)
{
    colorRequests.append(initial);
    if (whileOpen)
        whileOpen();
    // A queued nullopt and an empty queue look the same to the caller: no colour was picked.
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

int FakeDialogs::popupMenu(const QList<MenuEntry>& entries, const QPoint& globalPos)
{
    menus.append(entries);
    menuPositions.append(globalPos);
    // whileOpen is not run for menus; an empty queue answers -1.
    return menuAnswers.isEmpty() ? -1 : menuAnswers.dequeue();
}

int FakeDialogs::runModal(QDialog& dialog)
{
    modalDialogs.append(
        dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : dialog.objectName());
    // Without a handler the dialog is only noted and counts as rejected.
    if (modalHandlers.isEmpty())
        return QDialog::Rejected;
    // The handler leaves the queue before it runs, so a dialog opened from inside it gets the next
    // handler.
    return modalHandlers.dequeue()(dialog);
}

void FakeHelpTags::showTag(int x, int y, const QString& text)
{
    // An empty text is not recorded and leaves a tag that is already visible as it was.
    if (text.isEmpty())
        return;
    shown.append({ x, y, text });
    visible = true;
}

void FakeHelpTags::hideTag()
{
    // Counts every call, even when no tag is visible.
    ++hides;
    visible = false;
}

// Shared by FakeTimers and its timers through shared_ptr, so a timer that outlives FakeTimers can
// still stop and remove itself.
struct FakeTimers::State {
    struct Entry {
        int64_t deadline = -1; // -1 while not running
        std::function<void()> action;
    };
    int64_t now = 0;
    std::map<int, Entry> timers; // by creation number, so ties fire in the order the timers were made
    int next = 0;
};

namespace {

class FakeSingleShotTimer final : public SingleShotTimer {
public:
    FakeSingleShotTimer(std::shared_ptr<FakeTimers::State> state, std::function<void()> action)
        : mState(std::move(state))
        , mId(mState->next++)
    {
        // Creates the timer's entry, not running; the destructor erases it, so entry() finds it
        // throughout the timer's life.
        mState->timers[mId].action = std::move(action);
    }
    ~FakeSingleShotTimer() override { mState->timers.erase(mId); }
    // Starting again replaces the deadline. A time of 0 or less does not fire here but in the next
    // advance, even advance(0).
    void start(int milliseconds) override { entry().deadline = mState->now + qMax(0, milliseconds); }
    void stop() override { entry().deadline = -1; }
    bool isActive() const override { return entry().deadline >= 0; }
    int remainingTime() const override { return isActive() ? static_cast<int>(entry().deadline - mState->now) : -1; }

private:
    FakeTimers::State::Entry& entry() const { return mState->timers.at(mId); }

    std::shared_ptr<FakeTimers::State> mState;
    int mId;
};

}

FakeTimers::FakeTimers()
    : mState(std::make_shared<State>())
{
}

FakeTimers::~FakeTimers() = default;

std::unique_ptr<SingleShotTimer> FakeTimers::newSingleShot(std::function<void()> action, bool)
{
    return std::make_unique<FakeSingleShotTimer>(mState, std::move(action));
}

void FakeTimers::advance(int milliseconds)
{
    const int64_t end = mState->now + milliseconds;
    for (;;) {
        // The next timer due; an action may start, stop or delete timers, so look again after each.
        int due = -1;
        // Starting one past the end lets a deadline exactly at the end fire, and the strict
        // comparison below lets the lowest number win a tie.
        int64_t when = end + 1;
        for (const auto& [id, entry] : mState->timers) {
            if (entry.deadline >= 0 && entry.deadline < when) {
                due = id;
                when = entry.deadline;
            }
        }
        if (due < 0)
            break;
        // The clock stands at the deadline during the action, so a timer restarted there counts
        // from that moment: one that restarts itself with 10 fires three times in advance(30).
        mState->now = when;
        State::Entry& entry = mState->timers.at(due);
        // Cleared before the action, so the timer reads as inactive inside it and a restart from
        // there is kept.
        entry.deadline = -1;
        // Copied because the action may delete its own timer, which erases the entry and the
        // function stored in it.
        const std::function<void()> action = entry.action;
        action();
    }
    mState->now = end;
}

int FakeTimers::running() const
{
    return static_cast<int>(std::count_if(
        mState->timers.cbegin(), mState->timers.cend(), [](const auto& timer) { return timer.second.deadline >= 0; }));
}

uint32_t FakeRandomNumbers::bounded(uint32_t highest)
{
    // The remainder brings a queued answer below highest: 7 with a highest of 5 gives 2. qMax
    // prevents a division by zero when highest is 0.
    if (!answers.isEmpty())
        return answers.dequeue() % qMax(highest, 1u);
    return mGenerator.bounded(highest);
}

namespace {
// Null until installFakes runs, and the accessors below do not check. The pointers do not own the
// fakes.
FakeDialogs* gDialogs = nullptr;
FakeHelpTags* gHelpTags = nullptr;
FakeInput* gInput = nullptr;
FakeClock* gClock = nullptr;
FakeDesktop* gDesktop = nullptr;
FakeClipboard* gClipboard = nullptr;
FakeTimers* gTimers = nullptr;
FakeRandomNumbers* gRandom = nullptr;

// The parameter named Service hides the global template, hence the leading colons below. The raw
// pointer is taken first because the move empties fake.
template <typename Service, typename Fake> Fake* install()
{
    auto fake = std::make_unique<Fake>();
    Fake* raw = fake.get();
    ::Service<Service>::install(std::move(fake));
    return raw;
}
}

namespace TestSupport {

void installFakes()
{
    // Each call makes new fakes with empty records, so a reference obtained earlier does not refer
    // to the fakes now in use.
    gDialogs = install<Dialogs, FakeDialogs>();
    gHelpTags = install<HelpTagDisplay, FakeHelpTags>();
    gInput = install<InputState, FakeInput>();
    gClock = install<Clock, FakeClock>();
    gDesktop = install<Desktop, FakeDesktop>();
    gClipboard = install<Clipboard, FakeClipboard>();
    gTimers = install<Timers, FakeTimers>();
    gRandom = install<RandomNumbers, FakeRandomNumbers>();
}

FakeDialogs& dialogs()
{
    return *gDialogs;
}
FakeHelpTags& helpTags()
{
    return *gHelpTags;
}
FakeInput& input()
{
    return *gInput;
}
FakeClock& clock()
{
    return *gClock;
}
FakeDesktop& desktop()
{
    return *gDesktop;
}
FakeClipboard& clipboard()
{
    return *gClipboard;
}
FakeTimers& timers()
{
    return *gTimers;
}
FakeRandomNumbers& random()
{
    return *gRandom;
}

}
