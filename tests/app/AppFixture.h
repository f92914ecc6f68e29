// The application as the program makes it, for tests: the item classes, file types, services, menu bar
// and App installed in the program's order, with recording stand-ins for the floating windows. Each test
// function gets a fresh one; the fakes answer every dialog.
#pragma once

#include "app/App.h"
#include "app/AppFloatingWindows.h"
#include "app/ApplicationMenuItems.h"
#include "app/FileTypes.h"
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

// The application's floating windows with a plain widget for the browser, shown and closed as the real one is,
// and another for the inspector's window; the inspector's commands still reach the real inspector.
class RecordingFloatingWindows final : public AppFloatingWindows {
public:
    QPointer<QWidget> browser;
    QPointer<QWidget> inspector;
    QStringList calls; // the browser's

    bool InspectorOpen() const override { return inspector && inspector->isVisible(); }
    bool MediaBrowserVisible() const override { return browser && browser->isVisible(); }
    void showMediaBrowser() override
    {
        calls << QStringLiteral("show");
        if (!browser)
            browser = new QWidget(nullptr, Qt::Tool);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->show();
    }
    void closeMediaBrowser() override
    {
        calls << QStringLiteral("close");
        if (browser)
            browser->close();
    }
    void setMediaBrowserTarget(QWidget*) override { }

protected:
    QList<QWidget*> windows() const override { return { inspector, browser }; }
};

class AppFixture {
public:
    App* app = nullptr;
    RecordingFloatingWindows* floating = nullptr;

    void setUp()
    {
        TestSupport::installFakes();
        Service<Preferences::Memory>::reset();
        ApplicationMenuItems::registerClasses();
        _InitFileTypes();
        ProgramServices::install();
        floating = install<FloatingWindows>(std::make_unique<RecordingFloatingWindows>());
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
        if (floating && floating->browser)
            delete floating->browser.data();
        if (floating && floating->inspector)
            delete floating->inspector.data();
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
