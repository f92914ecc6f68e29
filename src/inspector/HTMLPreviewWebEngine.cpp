// The engine's viewer: a QWebEngineView filling the control, its hovered links as the status text.
#include "inspector/HTMLPreviewWebEngine.h"

#include <QFileInfo>
#include <QResizeEvent>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

class WebEngineMaker final : public HTMLPreviewMaker {
public:
    HTMLPreview* make(QWidget* parent) override { return new HTMLPreviewWebEngine(parent); }
};

}

std::unique_ptr<HTMLPreviewMaker> HTMLPreviewMaker::makeDefault()
{
    return std::make_unique<WebEngineMaker>();
}

HTMLPreviewWebEngine::HTMLPreviewWebEngine(QWidget* parent)
    : HTMLPreview(parent)
    , mView(new QWebEngineView(this))
{
    setFocusProxy(mView);
    connect(mView->page(), &QWebEnginePage::linkHovered, this, &HTMLPreview::StatusChanged);
}

void HTMLPreviewWebEngine::LoadPage(const QFileInfo& page)
{
    // Loading the same address again is a reload in the engine: the file is read afresh.
    mView->load(QUrl::fromLocalFile(page.absoluteFilePath()));
}

void HTMLPreviewWebEngine::DoEditCommand(EditCommand command)
{
    QWebEnginePage* page = mView->page();
    if (command == EditCommand::Clear) {
        // The engine has no web action for it; the page's own delete command removes the selection.
        page->runJavaScript(QStringLiteral("document.execCommand('delete')"), QWebEngineScript::ApplicationWorld);
        return;
    }
    page->triggerAction(command == EditCommand::Copy ? QWebEnginePage::Copy
            : command == EditCommand::Paste          ? QWebEnginePage::Paste
            : command == EditCommand::Cut            ? QWebEnginePage::Cut
                                                     : QWebEnginePage::SelectAll);
}

void HTMLPreviewWebEngine::resizeEvent(QResizeEvent* event)
{
    mView->setGeometry(QRect(QPoint(0, 0), event->size()));
    HTMLPreview::resizeEvent(event);
}
