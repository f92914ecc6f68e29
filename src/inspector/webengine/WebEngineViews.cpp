// The web engine module: Qt WebEngine views behind the small interface of WebEngineModule.h. Built as a
// shared object of its own and loaded at run time, so the program starts without the engine.
#include "inspector/WebEngineModule.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

class WebEngineViews final : public WebEngineModule {
public:
    QWidget* createView(QWidget* parent, std::function<void(const QString&)> hovered) override
    {
        auto* view = new QWebEngineView(parent);
        QObject::connect(view->page(), &QWebEnginePage::linkHovered, view, std::move(hovered));
        return view;
    }

    void load(QWidget* view, const QUrl& url) override { static_cast<QWebEngineView*>(view)->load(url); }

    void editCommand(QWidget* view, Command command) override
    {
        QWebEnginePage* page = static_cast<QWebEngineView*>(view)->page();
        if (command == Command::Clear) {
            // The engine has no web action for it; the page's own delete command removes the selection.
            page->runJavaScript(QStringLiteral("document.execCommand('delete')"), QWebEngineScript::ApplicationWorld);
            return;
        }
        page->triggerAction(command == Command::Copy ? QWebEnginePage::Copy
                : command == Command::Paste          ? QWebEnginePage::Paste
                : command == Command::Cut            ? QWebEnginePage::Cut
                                                     : QWebEnginePage::SelectAll);
    }
};

}

extern "C" Q_DECL_EXPORT WebEngineModule* plotweave_web_engine_module_1()
{
    static WebEngineViews views;
    return &views;
}
