// What the preview's web engine module offers. The engine is large and brings up OpenGL, so neither the
// program nor the library links it: the module is a shared object of ours, loaded when the first preview
// opens (HTMLPreviewWebEngine.cpp). This header is all the two sides share; the module needs nothing else
// from the library, so it works beside a static or a shared library alike.
#pragma once

#include <QString>
#include <functional>

class QUrl;
class QWidget;

class WebEngineModule {
public:
    // Changes with any change to this class, so a module from another build is refused rather than misread.
    static constexpr const char* kEntry = "plotweave_web_engine_module_1";
    using Entry = WebEngineModule* (*)();

    virtual ~WebEngineModule() = default;

    enum class Command { Copy, Paste, SelectAll, Cut, Clear };

    // A web view on the parent; the address of the link under the pointer (empty when none) goes to hovered.
    virtual QWidget* createView(QWidget* parent, std::function<void(const QString&)> hovered) = 0;
    // Loads the address in a view made by createView; loading the address it shows reads it afresh.
    virtual void load(QWidget* view, const QUrl& url) = 0;
    // The command on the view's text selection (Clear deletes it).
    virtual void editCommand(QWidget* view, Command command) = 0;
};
