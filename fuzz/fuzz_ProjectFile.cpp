// Reads arbitrary bytes as a project file into a map canvas, as the document window does when it opens one.
// The reader must answer or throw its own exceptions, never crash, hang or touch memory it does not own; a
// load that reports its failure to the caller must show no message of its own; and whatever it read must
// save into a project file that reads again.
#include "canvas/DrawingCanvas.h"
#include "framework/RuntimeException.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "platform/MainBundle.h"

#include <QApplication>
#include <QLoggingCategory>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Any dialog during a load is a fault: the open-failure dialog is the caller's one message. A beep is
// harmless.
class NoDialogs final : public Dialogs {
public:
    MessageAnswer showMessage(const MessageRequest&) override { std::abort(); }
    QString chooseOpenFile(const FileRequest&) override { std::abort(); }
    QString chooseSaveFile(const FileRequest&) override { std::abort(); }
    QString chooseFolder(const FileRequest&) override { std::abort(); }
    std::optional<QColor> pickColor(const QColor&, const QString&) override { std::abort(); }
    int popupMenu(const QList<MenuEntry>&, const QPoint&) override { std::abort(); }
    int runModal(QDialog&) override { std::abort(); }
    void beep() override { }
};

// Answers whether the text loaded; the reader's exceptions count as a refusal.
bool load(DrawingCanvas& canvas, const QString& text)
{
    QString failure;
    try {
        return canvas.LoadProjectFileText(text, &failure);
    } catch (const RuntimeException&) {
        return false;
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    static QApplication application(*argc, *argv);
    MainBundle::setResourcesFolder(QStringLiteral(PW_RESOURCES_DIR));
    Service<Dialogs>::install(std::make_unique<NoDialogs>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    DrawingCanvas canvas;
    if (!load(canvas, text))
        return 0;
    const QString saved = canvas.ProjectFileText(QStringLiteral("fuzz"));
    DrawingCanvas reopened;
    require(load(reopened, saved));
    return 0;
}
