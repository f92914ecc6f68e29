// The preview's viewer over Qt WebEngine. The engine shares its GL contexts with the widgets, so the
// program sets Qt::AA_ShareOpenGLContexts before its QApplication exists.
#pragma once

#include "inspector/HTMLPreview.h"

class QWebEngineView;

class HTMLPreviewWebEngine final : public HTMLPreview {
    Q_OBJECT
public:
    explicit HTMLPreviewWebEngine(QWidget* parent = nullptr);

    void LoadPage(const QFileInfo& page) override;
    void DoEditCommand(EditCommand command) override;

    QWebEngineView* view() const { return mView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWebEngineView* mView;
};
