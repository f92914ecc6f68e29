// The new-version window, laid out in pixels as designed and anchored to the window's edges.
#include "update/WNDCheckNew.h"

#include "controls/ControlFont.h"
#include "controls/cAppIcon.h"
#include "core/Settings.h"
#include "framework/Services.h"
#include "framework/SingleWindows.h"
#include "update/CheckVersionStrings.h"
#include "update/OnOpenVersionCheck.h"
#include "update/SoftwareUpdateHost.h"
#include "update/WNDDownloadUpdate.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

// Keeps one new-version window at a time and fills it for the version found. The constructor
// creates the controls, sets the texts that need no new version, places everything and centres the
// window. instance() shows a new window before returning it, and NewVersion then supplies the
// version, the notes and the download data. The buttons work on the values NewVersion stored last,
// so it has to follow instance().
WNDCheckNew* WNDCheckNew::instance()
{
    WNDCheckNew* window = existing();
    if (!window) {
        window = SingleWindows::hold(new WNDCheckNew());
        window->show();
    }
    return window;
}

WNDCheckNew* WNDCheckNew::existing()
{
    return SingleWindows::find<WNDCheckNew>();
}

WNDCheckNew::WNDCheckNew()
    : QWidget(nullptr, Qt::Window)
{
    // Closing deletes the window through the event loop, not on the spot, so a button handler that
    // calls close() can still return normally. Pointers to the window must not be kept beyond
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WNDCheckNew"));
    setWindowTitle(CheckVersionStrings::kSoftwareUpdate());
    // The design size is also the minimum, which keeps the offsets in Layout from going negative.
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    // The controls come first because the text setters and Layout use their pointers, which hold
    // nothing before this call. The resize above is harmless to them: a window not yet shown gets
    // its resize event later.
    CreateControls();
    AddMenuHandlers();
    TxtINfo_Open();
    StaticText1_Open();
    Layout();

    // The new window goes to the screen of the window the user is working in, or to the primary
    // screen when the application has no active window.
    QWidget* front = QApplication::activeWindow();
    QScreen* screen = front ? front->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect area(QPoint(0, 0), size());
        // The available geometry leaves out task bars and docks. With an available area of 1920 x
        // 1080 at the origin, the centre is (959, 539) and the 563 x 350 window moves to (678,
        // 365).
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    Event_Open();
}

void WNDCheckNew::CreateControls()
{
    auto label = [this](const char* name, const QFont& font) {
        auto* l = new QLabel(this);
        // Each control carries its member's name as object name, so it can be found with
        // findChild.
        l->setObjectName(QLatin1String(name));
        l->setFont(font);
        // Texts that carry network text never read it as markup.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto button = [this](const char* name, const QString& text, int size) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(ControlFont::make(QStringLiteral("System"), size));
        return b;
    };

    TxtINfo = label("TxtINfo", ControlFont::make(QStringLiteral("System"), 11));
    TxtINfo->setWordWrap(true);
    s1 = label("s1", ControlFont::make(QStringLiteral("System"), 11, true));
    s1->setText(CheckVersionStrings::kReleaseNotes());
    PBGetUpdate = button("PBGetUpdate", CheckVersionStrings::kInstallUpdate(), 12);
    PBGetUpdate->setDefault(true);
    PBGetUpdate->setAutoDefault(true);
    PBRemindMeLater = button("PBRemindMeLater", CheckVersionStrings::kRemindMeLater(), 12);
    Canvas1 = new cAppIcon(Service<SoftwareUpdateHost>::get().appIcon(), this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    StaticText1 = label("StaticText1", ControlFont::make(QStringLiteral("System"), 0, true));
    PBSkipThisVersion = button("PBSkipThisVersion", CheckVersionStrings::kSkipThisVersion(), 0);
    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setReadOnly(true);
    EditField1->setFont(ControlFont::make(QStringLiteral("System"), 0));
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The notes take the focus on a click but not by Tab, so keyboard navigation stays with the
    // buttons.
    EditField1->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = EditField1->palette();
    // Background and text colour are set as a pair; fixing just one could leave the notes
    // unreadable under a dark desktop theme.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(palette);

    connect(PBGetUpdate, &QPushButton::clicked, this, &WNDCheckNew::PBGetUpdate_Action);
    connect(PBRemindMeLater, &QPushButton::clicked, this, &WNDCheckNew::PBRemindMeLater_Action);
    connect(PBSkipThisVersion, &QPushButton::clicked, this, &WNDCheckNew::PBSkipThisVersion_Action);
}

void WNDCheckNew::AddMenuHandlers()
{
    mMenuHandlers.AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileCloseWindow_Action(); });
}

void WNDCheckNew::Layout()
{
    // The offsets are the growth beyond the design size. Adding them to a position keeps a control
    // at the right or bottom edge, adding them to a size stretches it. At 663 x 400 they are 100
    // and 50: PBGetUpdate moves to (534, 360), still 20 pixels from both edges, and EditField1
    // grows to 538 x 245.
    const int dw = width() - kWidth;
    const int dh = height() - kHeight;
    TxtINfo->setGeometry(105, 41, 438 + dw, 32);
    s1->setGeometry(105, 78, 270, 20);
    PBGetUpdate->setGeometry(434 + dw, 310 + dh, 109, 20);
    PBRemindMeLater->setGeometry(287 + dw, 310 + dh, 135, 20);
    Canvas1->setGeometry(20, 14, 64, 64);
    StaticText1->setGeometry(105, 14, 373 + dw, 18);
    PBSkipThisVersion->setGeometry(105, 309 + dh, 141, 20);
    EditField1->setGeometry(105, 100, 438 + dw, 195 + dh);
}

void WNDCheckNew::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

QString WNDCheckNew::informationLine() const
{
    // Only ^1 is filled here; ^0 stays in the text for NewVersion to replace.
    return CheckVersionStrings::replaceFirst(
        CheckVersionStrings::kWhichVersion(), QStringLiteral("^1"), Service<SoftwareUpdateHost>::get().LongVersion());
}

void WNDCheckNew::TxtINfo_Open()
{
    TxtINfo->setText(informationLine());
}

void WNDCheckNew::StaticText1_Open()
{
    StaticText1->setText(CheckVersionStrings::replaceFirst(CheckVersionStrings::kNewVersionAvailable(),
        QStringLiteral("^0"), Service<SoftwareUpdateHost>::get().DisplayName()));
}

void WNDCheckNew::Event_Open() { }

void WNDCheckNew::NewVersion(const QString& newVersion, const QString& releaseNotes, const QString&,
    const QString& downloadUrl, const QString& downloadSha256)
{
    pNewVersion = newVersion;
    // Starting from informationLine() matters when the window is already open: the label's present
    // text has no ^0 left after the first call, so a second version could not be put in.
    TxtINfo->setText(CheckVersionStrings::replaceFirst(informationLine(), QStringLiteral("^0"),
        Service<SoftwareUpdateHost>::get().DisplayName() + QLatin1Char(' ') + newVersion));
    EditField1->setPlainText(releaseNotes);
    pDownloadURL = downloadUrl;
    pDownloadSHA256 = downloadSha256;
}

void WNDCheckNew::PBGetUpdate_Action()
{
    // The address and checksum are handed over before close(), while this window still holds them.
    WNDDownloadUpdate::instance()->GetFile(pDownloadURL, pDownloadSHA256);
    close();
}

void WNDCheckNew::PBRemindMeLater_Action()
{
    close();
}

void WNDCheckNew::PBSkipThisVersion_Action()
{
    // The skip is stored under this version's own key, so a later version is still offered. The
    // menu's check ignores it.
    Settings::SkipVersion(pNewVersion).set(true);
    close();
}

bool WNDCheckNew::_FileCloseWindow_Action()
{
    // Has the effect of Remind Me Later: nothing is stored, so a later check can offer the same
    // version again.
    close();
    return true;
}
