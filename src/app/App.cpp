// The application's events and commands.
#include "app/App.h"

#include "app/BuiltInPictures.h"
#include "app/FileTypeRegistry.h"
#include "app/FileTypes.h"
#include "app/ViewZoomOption.h"
#include "app/WNDPreferences.h"
#include "canvas/FloatingWindows.h"
#include "core/ApplicationFacts.h"
#include "core/FileCommands.h"
#include "core/LocalizedStrings.h"
#include "core/Preferences.h"
#include "core/kCommonStrings.h"
#include "docframe/DocumentMenus.h"
#include "docwindow/WNDDrawWindow.h"
#include "feedback/AboutWindow.h"
#include "feedback/WNDReportIssue.h"
#include "framework/Logging.h"
#include "framework/MenuModel.h"
#include "framework/Seams.h"
#include "framework/Services.h"
#include "framework/StartUpReading.h"
#include "mapio/PagePreview.h"
#include "media/MediaBrowser.h"
#include "platform/MainBundle.h"
#include "update/OnOpenVersionCheck.h"
#include "update/SoftwareUpdate.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

App::App()
    : reportException([](const RuntimeException& e) { WNDReportIssue::reportUnhandled(e); })
{
    // Every window, tool windows and dialogs included, shows the program's icon rather than a generic one.
    QApplication::setWindowIcon(BuiltInPictures::WindowIcon());
}

App::~App() = default;

App* App::instance()
{
    return qobject_cast<App*>(MultipleDocumentApplication::current());
}

void App::_ApplicationAddMenuHandlers()
{
    MenuModel& model = Service<MenuModel>::get();
    model.AddMenuHandler(QStringLiteral("HelpZUNOPlotweaveHelp"),
        MenuHandlerTable::Handler([this] { return _HelpZUNOPlotweaveHelp_Action(); }));
    model.AddMenuHandler(QStringLiteral("WindowShowMediaBrowser"),
        MenuHandlerTable::Handler([this] { return _WindowShowMediaBrowser_Action(); }));
}

bool App::Event_UnhandledException(RuntimeException& exception)
{
    // A report is modal and runs its own event loop; a paint handler that throws again under it would
    // otherwise stack report upon report.
    if (mReporting) {
        qCWarning(lcApp) << "exception while a report is open:" << exception.Message() << exception.trace();
        return true;
    }
    mReporting = true;
    try {
        reportException(exception);
    } catch (...) {
        qCWarning(lcApp) << "the exception report failed for:" << exception.Message();
    }
    mReporting = false;
    return true;
}

bool App::_HelpZUNOPlotweaveHelp_Action()
{
    const QFileInfo guide(QDir(MainBundle::resourcesFolder()).filePath(kUserGuideName()));
    if (FileCommands::FileIsOK(guide)) {
        const QString path = guide.absoluteFilePath();
        // A desktop without a PDF viewer: say where the guide is, so the user can open it some other way.
        Seams::desktop().openFile(path, [path] {
            QString explanation = kCommonStrings::kCantOpenHelpExpl();
            explanation.replace(QStringLiteral("^0"), QDir::toNativeSeparators(path));
            Seams::dialogs().warningBox(kCommonStrings::kCantOpenHelp() + QStringLiteral("\n\n") + explanation);
        });
        return true;
    }
    QString explanation = kCommonStrings::kCantFindHelpExpl();
    explanation.replace(QStringLiteral("^0"), Service<ApplicationFacts>::get().ExecutableName());
    Seams::dialogs().warningBox(kCommonStrings::kCantFindHelp() + QStringLiteral("\n\n") + explanation);
    return true;
}

bool App::_WindowShowMediaBrowser_Action()
{
    ShowMediaBrowser();
    return false;
}

void App::ShowMediaBrowser()
{
    FloatingWindows& floating = Service<FloatingWindows>::get();
    if (floating.MediaBrowserVisible())
        floating.closeMediaBrowser();
    else
        floating.showMediaBrowser();
}

namespace {

// Tells the log (category plotweave.app, debug) when a map window first paints and what it carries, for
// whoever watches the program start.
class FirstPaintLog final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* window = static_cast<QMainWindow*>(watched);
            QStringList menus;
            if (QMenuBar* bar = window->menuBar()) {
                for (QAction* action : bar->actions())
                    menus.append(action->text().remove(QLatin1Char('&')));
            }
            int toolbarItems = 0;
            for (QToolBar* toolbar : window->findChildren<QToolBar*>())
                toolbarItems += int(toolbar->actions().size());
            qCDebug(lcApp).noquote()
                << "window shown:" << window->windowTitle().remove(QStringLiteral("[*]"))
                << "| menus:" << menus.join(QStringLiteral(", ")) << "| toolbar items:" << toolbarItems;
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}

DocumentWindow* App::CreateDocumentWindow()
{
    StartUpReading::wait();
    auto* window = new WNDDrawWindow;
    if (lcApp().isDebugEnabled())
        window->installEventFilter(new FirstPaintLog(window));
    return window;
}

void App::EnableMenuItems()
{
    DocumentMenus::setText(QStringLiteral("WindowShowMediaBrowser"),
        Service<FloatingWindows>::get().MediaBrowserVisible() ? MediaBrowser::kHideMediaBrowser()
                                                              : MediaBrowser::kShowMediaBrowser());
}

void App::Open()
{
    // The check deletes itself when it has answered; the application owns it meanwhile, so one still waiting
    // when the program ends goes with the application instead of outliving what it reports to.
    if (OnOpenVersionCheck* check = SoftwareUpdate::startupCheck())
        check->setParent(this);
    ViewZoomOption::CompleteZoomMenu();
}

void App::Close()
{
    Preferences::Save();
}

void App::ShowPreferences()
{
    WNDPreferences* window = WNDPreferences::instance();
    window->show();
    window->raise();
    window->activateWindow();
}

void App::ShowAbout()
{
    AboutWindow::instance()->Show(false);
}

QString App::GetApplicationIdentifier()
{
    return kIdentifier();
}

QStringList App::GetOpenDocumentTypes()
{
    // Every kind together first, so that a folder of maps and pages shows them all; then each kind; then any
    // file, since a file without an extension is opened by its content.
    const FileTypeRegistry& registry = Service<FileTypeRegistry>::get();
    QStringList filters { registry.dialogFilter(
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "App.kMapsAndWebPages"), QStringLiteral("Maps and web pages")),
        QStringLiteral("Map;htmlmap;")) };
    filters
        << registry.dialogFilters(QStringLiteral("Map;htmlmap;"))
        << LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "App.kAllFiles"), QStringLiteral("All files (*)"));
    return filters;
}
