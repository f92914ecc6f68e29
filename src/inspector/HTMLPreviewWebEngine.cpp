// The viewer over the web engine module: the module is loaded once, by the first viewer made, and its view
// fills the control; without it a message takes the page's place.
#include "inspector/HTMLPreviewWebEngine.h"

#include "core/LocalizedStrings.h"
#include "framework/Logging.h"
#include "inspector/WebEngineModule.h"
#include "inspector/WebEngineModuleDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QUrl>
#include <optional>

// Qt GUI's own, exported without a public header: sets the context that every later one shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The engine hands its pictures to the windows through one OpenGL context that all others share with; Qt
// makes it at start only when told to before the application exists, which costs every start-up an OpenGL
// stack. It is made here instead, before the engine first loads, as Qt would have made it. Where there is
// no OpenGL (the offscreen platform) there is none to share and the engine draws without it.
void shareOneOpenGLContext()
{
    if (QOpenGLContext::globalShareContext() || !QCoreApplication::instance())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    if (!context->create()) {
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
}

// The module, or why there is none. It is never unloaded: the engine cannot be brought down and up again.
struct LoadedModule {
    WebEngineModule* module = nullptr;
    QString error;
};

LoadedModule loadModule(const QStringList& paths)
{
    QStringList failures;
    shareOneOpenGLContext();
    for (const QString& path : paths) {
        QLibrary library(path);
        if (!library.load()) {
            failures.append(library.errorString());
            continue;
        }
        const auto entry = reinterpret_cast<WebEngineModule::Entry>(library.resolve(WebEngineModule::kEntry));
        WebEngineModule* module = entry ? entry() : nullptr;
        if (module)
            return { module, {} };
        failures.append(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "HTMLPreviewWebEngine.kNotAModule"),
            QStringLiteral("^0 is not a web engine module of this version of the program"))
                            .replace(QStringLiteral("^0"), path));
    }
    return { nullptr,
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "HTMLPreviewWebEngine.kModuleNotLoaded"),
            QStringLiteral("The preview cannot show the page: its web engine module (^0) could not be loaded."))
                .replace(QStringLiteral("^0"), QLatin1String(PW_WEB_ENGINE_MODULE_FILE))
            + QStringLiteral("\n\n") + failures.join(u'\n') };
}

class ModuleMaker final : public HTMLPreviewMaker {
public:
    explicit ModuleMaker(QStringList paths)
        : mPaths(std::move(paths))
    {
    }

    HTMLPreview* make(QWidget* parent) override
    {
        if (!mLoaded) {
            mLoaded = loadModule(mPaths);
            if (!mLoaded->module)
                qCWarning(lcInspector).noquote() << mLoaded->error;
        }
        return new HTMLPreviewWebEngine(mLoaded->module, mLoaded->error, parent);
    }

private:
    QStringList mPaths;
    std::optional<LoadedModule> mLoaded;
};

}

std::unique_ptr<HTMLPreviewMaker> HTMLPreviewMaker::makeDefault()
{
    return HTMLPreviewWebEngine::makerFrom(HTMLPreviewWebEngine::modulePaths());
}

std::unique_ptr<HTMLPreviewMaker> HTMLPreviewWebEngine::makerFrom(const QStringList& paths)
{
    return std::make_unique<ModuleMaker>(paths);
}

QStringList HTMLPreviewWebEngine::modulePaths()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return { programFolder.filePath(QStringLiteral(PW_WEB_ENGINE_MODULE_FILE)),
        QDir::cleanPath(
            programFolder.filePath(QStringLiteral(PW_WEB_ENGINE_MODULE_INSTALLED_DIR "/" PW_WEB_ENGINE_MODULE_FILE))) };
}

HTMLPreviewWebEngine::HTMLPreviewWebEngine(WebEngineModule* module, const QString& error, QWidget* parent)
    : HTMLPreview(parent)
    , mModule(module)
{
    if (mModule) {
        mView = mModule->createView(this, [this](const QString& link) { Q_EMIT StatusChanged(link); });
        setFocusProxy(mView);
        return;
    }
    mError = new QLabel(error, this);
    mError->setObjectName(QStringLiteral("WebEngineError"));
    mError->setWordWrap(true);
    mError->setAlignment(Qt::AlignCenter);
    mError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mError->setMargin(12);
}

QString HTMLPreviewWebEngine::errorText() const
{
    return mError ? mError->text() : QString();
}

void HTMLPreviewWebEngine::LoadPage(const QFileInfo& page)
{
    if (mModule)
        mModule->load(mView, QUrl::fromLocalFile(page.absoluteFilePath()));
}

void HTMLPreviewWebEngine::DoEditCommand(EditCommand command)
{
    if (!mModule)
        return;
    mModule->editCommand(mView,
        command == EditCommand::Copy            ? WebEngineModule::Command::Copy
            : command == EditCommand::Paste     ? WebEngineModule::Command::Paste
            : command == EditCommand::SelectAll ? WebEngineModule::Command::SelectAll
            : command == EditCommand::Cut       ? WebEngineModule::Command::Cut
                                                : WebEngineModule::Command::Clear);
}

void HTMLPreviewWebEngine::resizeEvent(QResizeEvent* event)
{
    (mView ? mView : static_cast<QWidget*>(mError))->setGeometry(QRect(QPoint(0, 0), event->size()));
    HTMLPreview::resizeEvent(event);
}
