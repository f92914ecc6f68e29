// The preview's viewer over the web engine module (WebEngineModule.h), which is loaded when the first
// viewer is made. Where the module cannot be loaded the viewer says so in place of the page.
#pragma once

#include "inspector/HTMLPreview.h"

#include <QStringList>

class QLabel;
class WebEngineModule;

class HTMLPreviewWebEngine final : public HTMLPreview {
    Q_OBJECT
public:
    // Over the loaded module, or without one (the error says why) when module is null.
    HTMLPreviewWebEngine(WebEngineModule* module, const QString& error, QWidget* parent = nullptr);

    void LoadPage(const QFileInfo& page) override;
    void DoEditCommand(EditCommand command) override;

    // The engine's view, nullptr without the module.
    QWidget* view() const { return mView; }
    // The text shown in place of the page without the module, empty with it.
    QString errorText() const;

    // The files the module is looked for in, first found first: beside the program, then in the
    // installed library folder.
    static QStringList modulePaths();
    // A maker whose viewers load the module from the first of these paths that loads.
    static std::unique_ptr<HTMLPreviewMaker> makerFrom(const QStringList& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WebEngineModule* mModule;
    QWidget* mView = nullptr;
    QLabel* mError = nullptr;
};
