// The preferences window's controls, loading and saving.
#include "app/WNDPreferences.h"

#include "controls/ControlFont.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/SelectColorBevel.h"
#include "core/LocalizedStrings.h"
#include "core/Settings.h"
#include "docframe/DocumentMenus.h"
#include "framework/SingleWindows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>

// Opens the window or answers the one already held. The constructor builds and places the
// controls, and Event_Open then fills them from Settings. From there on the controls are the
// source: savePrefs copies all six values back whenever a colour or the slider changes, and again
// on closing. Loading must therefore be complete before a save runs, or control defaults would
// overwrite stored preferences.
WNDPreferences* WNDPreferences::instance()
{
    WNDPreferences* window = current();
    if (!window) {
        window = SingleWindows::hold(new WNDPreferences);
        window->Event_Open();
    }
    return window;
}

WNDPreferences* WNDPreferences::current()
{
    return SingleWindows::find<WNDPreferences>();
}

WNDPreferences::WNDPreferences()
    : SmoothWindow(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    // Closing destroys the window, so pointers to it must not be kept beyond that. The next
    // opening builds a new one from Settings.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WNDPreferences"));
    setWindowTitle(LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.Title"), QStringLiteral("Preferences")));
    // The controls sit at absolute positions with no layout, so the size is fixed to match them.
    setFixedSize(kWidth, kHeight);
    CreateControls();
    AddMenuHandlers();
    placeOnFrontScreen();
}

WNDPreferences::~WNDPreferences() = default;

void WNDPreferences::CreateControls()
{
    // The control is taken by reference to its pointer, so the helper fills the member itself. The
    // window is the parent and deletes the control.
    const auto label = [this](QLabel*& control, const char* name, const QString& text, const QRect& at) {
        control = new QLabel(text, this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(at);
        control->setFont(ControlFont::make(QStringLiteral("System"), 12));
    };
    const auto swatch = [this](SelectColorBevel*& control, const char* name, const QRect& at) {
        control = new SelectColorBevel(this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(at);
    };
    const auto separator = [this](QFrame*& line, const char* name, const QRect& at) {
        line = new QFrame(this);
        line->setObjectName(QLatin1String(name));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(at);
    };
    const auto checkbox = [this](EnhancedCheckbox*& box, const char* name, const QString& text, const QRect& at) {
        box = new EnhancedCheckbox(text, this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(at);
    };

    label(StaticText1, "StaticText1",
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.StaticText1"), QStringLiteral("Shape Color:")),
        QRect(20, 16, 100, 20));
    swatch(CLRShape, "CLRShape", QRect(168, 14, 60, 22));
    label(StaticText3, "StaticText3",
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.StaticText3"), QStringLiteral("Selected Shape Color:")),
        QRect(20, 50, 155, 20));
    swatch(CLRSelectedShape, "CLRSelectedShape", QRect(168, 48, 60, 22));
    label(StaticText2, "StaticText2",
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.StaticText2"), QStringLiteral("Shape Transparency")),
        QRect(20, 82, 128, 20));

    SLDTransparency = new QSlider(Qt::Horizontal, this);
    SLDTransparency->setObjectName(QStringLiteral("SLDTransparency"));
    SLDTransparency->setGeometry(20, 105, 318, 22);
    // The slider holds the transparency percentage directly, 0 to 90, matching the captions "0%"
    // and "90%" under its two ends.
    SLDTransparency->setRange(0, 90);
    SLDTransparency->setSingleStep(1);
    SLDTransparency->setPageStep(20);
    // Tracking reports each step while the handle is dragged, so savePrefs runs during the drag,
    // not just on release.
    SLDTransparency->setTracking(true);
    SLDTransparency->setValue(0);

    label(StaticText4, "StaticText4",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.StaticText4"), QStringLiteral("0%")),
        QRect(20, 126, 43, 20));
    // Replaces the 12-point System font that the label helper has just set; this must stay after
    // the call.
    StaticText4->setFont(ControlFont::make(QStringLiteral("smallSystem"), 10));
    StaticText4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label(StaticText5, "StaticText5",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.StaticText5"), QStringLiteral("90%")),
        QRect(240, 126, 98, 20));
    StaticText5->setFont(ControlFont::make(QStringLiteral("smallSystem"), 10));
    StaticText5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    separator(Separator2, "Separator2", QRect(20, 158, 318, 8));
    checkbox(chkRapidweaver, "chkRapidweaver",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.chkRapidweaver"),
            QStringLiteral("Create Rapidweaver compatible image maps")),
        QRect(20, 174, 318, 20));
    separator(Separator1, "Separator1", QRect(20, 200, 318, 8));
    checkbox(CHKSwitch, "CHKSwitch",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.CHKSwitch"),
            QStringLiteral("Switch to selection tool after creating a shape")),
        QRect(20, 214, 318, 20));
    checkbox(chkCheckUpdate, "chkCheckUpdate",
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDPreferences.chkCheckUpdate"),
            QStringLiteral("Check for update on open")),
        QRect(20, 241, 318, 20));

    // Connected last because each of these slots runs savePrefs, which reads all six controls: a
    // signal during construction would reach pointers not yet set. The checkboxes have no
    // connection here, so a changed tick is stored with the next colour or slider change, or at
    // the latest in closeEvent.
    connect(CLRShape, &SelectColorBevel::ColorChanged, this, &WNDPreferences::CLRShape_ColorChanged);
    connect(CLRSelectedShape, &SelectColorBevel::ColorChanged, this, &WNDPreferences::CLRSelectedShape_ColorChanged);
    connect(SLDTransparency, &QSlider::valueChanged, this, &WNDPreferences::SLDTransparency_ValueChanged);
}

void WNDPreferences::AddMenuHandlers()
{
    // The handler is bound by the menu item's name, so File > Close and Escape share one route out
    // of the window.
    mHandlers.AddMenuHandler(
        QStringLiteral("FileClose"), MenuHandlerTable::Handler([this] { return _FileClose_Action(); }));
}

void WNDPreferences::placeOnFrontScreen()
{
    // Prefers the screen of the front document window, then the primary screen. With neither, the
    // window stays where the system puts it.
    QScreen* screen = nullptr;
    if (QWidget* front = DocumentMenus::frontWindow())
        screen = front->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out panels and docks. Half the window's size is taken off its
    // centre to get the top-left corner that move() expects.
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(kWidth / 2, kHeight / 2));
}

void WNDPreferences::Event_Open()
{
    setMinimizeButton(false);
    CHKSwitch->SetValueNoAction(Settings::Switch_Selection.value());
    chkCheckUpdate->SetValueNoAction(Settings::Check_Version.value());
    chkRapidweaver->SetValueNoAction(Settings::Rapidweaver_Compatible.value());
    CLRShape->SetColor(Settings::Shape_Color.value());
    CLRSelectedShape->SetColor(Settings::Selected_Shape_Color.value());
    {
        // Without the blocker, setValue would emit valueChanged and so run savePrefs in the middle
        // of loading. The braces end the blocking straight after, so that the user's own moves are
        // reported.
        const QSignalBlocker loading(SLDTransparency);
        // QSlider clamps to its range: a stored 95 shows as 90, and the save below then writes 90.
        // A stored 0 leaves the slider at 0 and skips that save.
        SLDTransparency->setValue(Settings::Shape_Transparency.value());
    }
    // The window has always stored what it shows on opening, defaults included, unless the slider stayed at
    // its first value 0; kept so the file holds the same keys. The values are those just read, but for a
    // stored transparency beyond the slider's 90, which is brought onto it.
    if (SLDTransparency->value() != 0)
        savePrefs();
}

void WNDPreferences::CLRShape_ColorChanged()
{
    savePrefs();
}
void WNDPreferences::SLDTransparency_ValueChanged()
{
    savePrefs();
}
void WNDPreferences::CLRSelectedShape_ColorChanged()
{
    savePrefs();
}

bool WNDPreferences::_FileClose_Action()
{
    // Goes through close() so that closeEvent still stores the preferences before the window is
    // deleted.
    close();
    return false;
}

void WNDPreferences::keyPressEvent(QKeyEvent* event)
{
    // Every change is stored as it is made, so Escape has nothing to cancel: it closes, as Ctrl+W does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        _FileClose_Action();
        return;
    }
    // Other keys, and Escape with a modifier held, keep the base window's handling.
    SmoothWindow::keyPressEvent(event);
}

// Writes the whole set each time, whichever control changed. A new preference needs its line here
// as well as in Event_Open; loaded but not saved, the user's change would be lost.
void WNDPreferences::savePrefs()
{
    Settings::Shape_Color.set(CLRShape->GetColor());
    Settings::Selected_Shape_Color.set(CLRSelectedShape->GetColor());
    Settings::Shape_Transparency.set(SLDTransparency->value());
    Settings::Switch_Selection.set(CHKSwitch->isChecked());
    Settings::Check_Version.set(chkCheckUpdate->isChecked());
    Settings::Rapidweaver_Compatible.set(chkRapidweaver->isChecked());
}

// The last chance to read the controls, as accepting the event lets the window be destroyed. This
// is what keeps a checkbox change made after the last colour or slider change.
void WNDPreferences::closeEvent(QCloseEvent* event)
{
    savePrefs();
    event->accept();
}
