// The application as the program makes it, for tests: the item classes, file types, services, menu bar
// and App installed in the program's order, with recording stand-ins for the floating windows. Each test
// function gets a fresh one; the fakes answer every dialog.
#pragma once

#include "app/App.h"
#include "app/ApplicationMenuItems.h"
#include "app/FileTypes.h"
#include "app/InspectorLink.h"
#include "app/MediaBrowserLink.h"
#include "app/MenuBar10.h"
#include "app/ProgramServices.h"
#include "app/WNDPreferences.h"
#include "core/Preferences.h"
#include "docframe/DocumentWindow.h"
#include "framework/Services.h"
#include "support/Fakes.h"
#include "support/PrivateHome.h"
#include "support/TestMain.h"

#include <QPointer>
#include <QWidget>

// A browser whose window is a plain widget; shown and closed as the real one is.
class RecordingMediaBrowser final : public MediaBrowserLink {
public:
    QPointer<QWidget> browser;
    QStringList calls;
    bool visible() const override { return browser && browser->isVisible(); }
    void show() override
    {
        calls << QStringLiteral("show");
        if (!browser)
            browser = new QWidget(nullptr, Qt::Tool);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->show();
    }
    void close() override
    {
        calls << QStringLiteral("close");
        if (browser)
            browser->close();
    }
    void setTarget(QWidget*) override { }
    QWidget* window() const override { return browser; }
};

class RecordingInspector final : public InspectorLink {
public:
    QPointer<QWidget> inspector;
    bool InspectorOpen() const override { return inspector && inspector->isVisible(); }
    QWidget* window() const override { return inspector; }
};

class AppFixture {
public:
    App* app = nullptr;
    RecordingMediaBrowser* browser = nullptr;
    RecordingInspector* inspector = nullptr;

    void setUp()
    {
        TestSupport::installFakes();
        Service<Preferences::Memory>::reset();
        ApplicationMenuItems::registerClasses();
        _InitFileTypes();
        ProgramServices::install();
        browser = install<MediaBrowserLink>(std::make_unique<RecordingMediaBrowser>());
        inspector = install<InspectorLink>(std::make_unique<RecordingInspector>());
        auto made = std::make_unique<App>();
        app = made.get();
        MenuBar10::instance();
        Service<MultipleDocumentApplication>::install(std::move(made));
        app->_ApplicationAddMenuHandlers();
    }

    void tearDown()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<DocumentWindow*>(window) || qobject_cast<WNDPreferences*>(window))
                windows.append(window);
        }
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        if (browser && browser->browser)
            delete browser->browser.data();
        if (inspector && inspector->inspector)
            delete inspector->inspector.data();
        Services::resetAll();
        Service<Preferences::Memory>::reset();
        app = nullptr;
    }

    // The document windows open now, as WNDDrawWindow or others.
    static QList<DocumentWindow*> documents() { return DocumentWindow::openDocumentWindows(); }

private:
    template <typename T, typename U> static U* install(std::unique_ptr<U> service)
    {
        U* raw = service.get();
        Service<T>::install(std::move(service));
        return raw;
    }
};
