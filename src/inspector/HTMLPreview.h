// The HTML viewer of the preview window: loads a local page, reports the status text it would show (the
// address of the link under the pointer, empty when none) and carries out the Edit commands on its page.
// The program's viewer is a browser engine (HTMLPreviewWebEngine.h); its maker is a Service, so tests put a
// stand-in in its place and only the test written for the engine starts it.
#pragma once

#include <QWidget>
#include <memory>

class QFileInfo;

class HTMLPreview : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    enum class EditCommand { Copy, Paste, SelectAll, Cut, Clear };

    // Starts loading the page; what a page that cannot be loaded shows is the viewer's.
    virtual void LoadPage(const QFileInfo& page) = 0;
    // The command on the page's text selection (Clear deletes it).
    virtual void DoEditCommand(EditCommand command) = 0;

Q_SIGNALS:
    void StatusChanged(const QString& text);
};

class HTMLPreviewMaker {
public:
    virtual ~HTMLPreviewMaker() = default;
    // A new viewer on the parent.
    virtual HTMLPreview* make(QWidget* parent) = 0;
    // The browser engine's viewer.
    static std::unique_ptr<HTMLPreviewMaker> makeDefault();
};
