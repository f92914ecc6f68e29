// The About window and its credits field.
#include "feedback/AboutWindow.h"

#include "controls/ControlFont.h"
#include "controls/cAppIcon.h"
#include "core/ApplicationFacts.h"
#include "core/LocalizedStrings.h"
#include "feedback/CreditsMarkup.h"
#include "framework/Services.h"
#include "framework/SingleWindows.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

namespace {

// Builds a fixed-size window once, with every child placed by absolute coordinates, and then
// switches it between a short layout and a taller one with credits. Callers get the window from
// instance() and pass the layout to Show, which stores the choice, lets SetupWindow apply it and
// brings the window forward. Closing deletes the window, so the next instance() call builds a new
// one in the short layout.
constexpr int kWidth = 284;
constexpr int kHeightWithoutCredits = 200;
constexpr int kHeightWithCredits = 326;
constexpr int kCopyrightTopWithoutCredits = 132;
constexpr int kCopyrightTopWithCredits = 280;

// The parent owns the label and deletes it, so the returned pointer is only for later access.
QLabel* newLabel(
    QWidget* parent, const char* name, const QString& text, const QRect& bounds, int size, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(ControlFont::make(QStringLiteral("System"), size, bold));
    return label;
}

}

AboutWindow* AboutWindow::instance()
{
    AboutWindow* window = SingleWindows::find<AboutWindow>();
    if (!window) {
        window = SingleWindows::hold(new AboutWindow());
        window->show();
    }
    return window;
}

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("AboutWindow"));
    // close() ends the object's life, so a pointer from instance() must not be kept past it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeightWithoutCredits);
    mMenuHandlers.AddMenuHandler(QStringLiteral("FileClose"), [this] { return FileClose_Action(); });

    const ApplicationFacts& facts = Service<ApplicationFacts>::get();

    AppIconCanvas = new cAppIcon(facts.AppIcon(), this);
    AppIconCanvas->setObjectName(QStringLiteral("AppIconCanvas"));
    // Centred across the window: (284 - 64) / 2 = 110. The labels below leave 20 pixels on each
    // side of their 244.
    AppIconCanvas->setGeometry(110, 8, 64, 64);

    StatAppName = newLabel(this, "StatAppName", facts.ApplicationName(), { 20, 86, 244, 16 }, 14, true);
    StatAppVersion = newLabel(this, "StatAppVersion",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "AboutWindow.kVersion"), QStringLiteral("Version "))
            + facts.LongVersion(),
        { 20, 112, 244, 12 }, 10);
    const QString packageInfo = facts.PackageInfo();
    StatAppCopyright = newLabel(this, "StatAppCopyright", packageInfo.isEmpty() ? fixedCopyright() : packageInfo,
        { 20, kCopyrightTopWithoutCredits, 244, 42 }, 10);
    StatAppCopyright->setWordWrap(true);

    EditAppCredits = new QTextEdit(this);
    EditAppCredits->setObjectName(QStringLiteral("EditAppCredits"));
    EditAppCredits->setGeometry(0, 132, 284, 136);
    EditAppCredits->setAcceptRichText(false);
    EditAppCredits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Hidden explicitly, since Qt would otherwise show the child together with the window.
    EditAppCredits->hide();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the short layout: an area centred on (960, 540) puts the corner at (818, 440).
        // Switching to credits later does not centre again.
        move(area.center() - QPoint(kWidth / 2, kHeightWithoutCredits / 2));
    }
}

QString AboutWindow::fixedCopyright()
{
    return LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "AboutWindow.kCopyright"),
        QStringLiteral("Copyright \u00A9 Zuno Software. All rights reserved."));
}

void AboutWindow::Show(bool useCredits)
{
    // Must be stored before SetupWindow, which reads it to choose the layout.
    UseCredits = useCredits;
    SetupWindow();
    show();
    raise();
    activateWindow();
}

void AboutWindow::SetupWindow()
{
    if (UseCredits) {
        SetCreditsFieldText(QString(), true);
        StatAppCopyright->move(StatAppCopyright->x(), kCopyrightTopWithCredits);
        EditAppCredits->show();
        setFixedSize(kWidth, kHeightWithCredits);
    } else {
        EditAppCredits->hide();
        StatAppCopyright->move(StatAppCopyright->x(), kCopyrightTopWithoutCredits);
        setFixedSize(kWidth, kHeightWithoutCredits);
    }
}

void AboutWindow::SetCreditsFieldText(const QString& text, bool markup)
{
    // Inserted as plain text so the tags stay literal characters for CreditsMarkup::apply to find.
    EditAppCredits->setPlainText(text);
    if (!markup)
        return;
    CreditsMarkup::apply(*EditAppCredits->document());
    // Puts the caret and the scroll bar back at the top, so the credits are read from their first
    // line.
    QTextCursor start(EditAppCredits->document());
    EditAppCredits->setTextCursor(start);
    EditAppCredits->verticalScrollBar()->setValue(0);
}

bool AboutWindow::FileClose_Action()
{
    // Qt defers the deletion to the event loop, so returning to the caller afterwards still works.
    close();
    return false;
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    // A window with nothing to answer: Escape dismisses it, the way Ctrl+W does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        FileClose_Action();
        return;
    }
    // Other keys, and Escape with a modifier, get the default handling.
    QWidget::keyPressEvent(event);
}
