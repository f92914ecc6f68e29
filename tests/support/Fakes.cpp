// Recording fakes for the framework's seams.
#include "support/Fakes.h"
#include "support/TestMain.h"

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
    return messageAnswers.isEmpty() ? MessageAnswer::Action : messageAnswers.dequeue();
}

QString FakeDialogs::chooseOpenFile(const FileRequest& request)
{
    fileRequests.append(request);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString FakeDialogs::chooseSaveFile(const FileRequest& request) { return chooseOpenFile(request); }

QString FakeDialogs::chooseFolder(const FileRequest& request) { return chooseOpenFile(request); }

std::optional<QColor> FakeDialogs::pickColor(const QColor& initial, const QString&)
{
    colorRequests.append(initial);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

int FakeDialogs::popupMenu(const QList<MenuEntry>& entries, const QPoint& globalPos)
{
    menus.append(entries);
    menuPositions.append(globalPos);
    return menuAnswers.isEmpty() ? -1 : menuAnswers.dequeue();
}

int FakeDialogs::runModal(QDialog& dialog)
{
    modalDialogs.append(dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                                      : dialog.objectName());
    if (modalHandlers.isEmpty())
        return QDialog::Rejected;
    return modalHandlers.dequeue()(dialog);
}

void FakeHelpTags::showTag(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    shown.append({ x, y, text });
    visible = true;
}

void FakeHelpTags::hideTag()
{
    ++hides;
    visible = false;
}

namespace {
FakeDialogs* gDialogs = nullptr;
FakeHelpTags* gHelpTags = nullptr;
FakeInput* gInput = nullptr;
FakeClock* gClock = nullptr;
FakeDesktop* gDesktop = nullptr;

template <typename Fake, typename Setter> Fake* install(Setter set)
{
    auto fake = std::make_unique<Fake>();
    Fake* raw = fake.get();
    set(std::move(fake));
    return raw;
}
}

namespace TestSupport {

void installFakes()
{
    gDialogs = install<FakeDialogs>([](auto f) { Seams::setDialogs(std::move(f)); });
    gHelpTags = install<FakeHelpTags>([](auto f) { Seams::setHelpTags(std::move(f)); });
    gInput = install<FakeInput>([](auto f) { Seams::setInput(std::move(f)); });
    gClock = install<FakeClock>([](auto f) { Seams::setClock(std::move(f)); });
    gDesktop = install<FakeDesktop>([](auto f) { Seams::setDesktop(std::move(f)); });
}

FakeDialogs& dialogs() { return *gDialogs; }
FakeHelpTags& helpTags() { return *gHelpTags; }
FakeInput& input() { return *gInput; }
FakeClock& clock() { return *gClock; }
FakeDesktop& desktop() { return *gDesktop; }

}
