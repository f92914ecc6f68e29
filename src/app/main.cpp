// Program entry: brings Qt up, registers the file types, makes the application and its menu bar, binds
// the application's menu commands, opens one window per path given (or a new one), runs until the user
// quits, then releases what the run held before Qt goes, and exits with the event loop's status.
#include "app/App.h"
#include "app/ApplicationMenuItems.h"
#include "app/FileTypes.h"
#include "app/MenuBar10.h"
#include "app/ProgramServices.h"
#include "app/QuitOnSignal.h"
#include "framework/Application.h"
#include "framework/DeferredIconStyle.h"
#include "framework/Logging.h"
#include "framework/Services.h"
#include "framework/StartUpReading.h"
#include "platform/MainBundle.h"

#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

// Windows still open when the loop ends (a quit refused nothing, but tool windows may remain).
void closeRemainingWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The menus belong to the menu model, which releases them itself.
        if (!qobject_cast<QMenu*>(widget) && !widget->parentWidget())
            windows.append(widget);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

}

int main(int argc, char* argv[])
{
    // Fonts are read while Qt and the services come up; the first window waits for them.
    StartUpReading::startFonts();
    Application application(argc, argv);
    // So is the decoder of the action bar's pictures, a plug-in with libraries of its own.
    StartUpReading::startDecoder(
        QDir(MainBundle::resourcesFolder()).filePath(QStringLiteral("ActionBar.tiff")), "tiff");
    QApplication::setStyle(new DeferredIconStyle);
    QApplication::setApplicationName(QStringLiteral("ZUNO Plotweave"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.plotweave.Plotweave"));

    const QStringList paths = QCoreApplication::arguments().mid(1);
    qCDebug(lcApp).noquote() << "resources:" << MainBundle::resourcesFolder();
    int status = 0;
    const bool started = Application::guard(
        [&] {
            ApplicationMenuItems::registerClasses();
            _InitFileTypes();
            ProgramServices::install();
            // _NewAppInstance: the menu bar exists before the application is registered.
            auto app = std::make_unique<App>();
            MenuBar10::instance();
            App* shared = app.get();
            Service<MultipleDocumentApplication>::install(std::move(app));
            shared->_ApplicationAddMenuHandlers();
            application.setUnhandledExceptionHandler(
                [shared](RuntimeException& e) { shared->Event_UnhandledException(e); });
            QuitOnSignal::install(shared);
            // The application opens from the event loop, as every later event arrives.
            QTimer::singleShot(0, shared, [shared, paths] { shared->Start(paths); });
        },
        {});
    if (started)
        status = QApplication::exec();
    else {
        qCWarning(lcApp) << "start-up failed";
        status = 1;
    }

    StartUpReading::wait();
    closeRemainingWindows();
    // Menus, cached pictures, the application object and every other service go while Qt is still here.
    Services::resetAll();
    return status;
}
