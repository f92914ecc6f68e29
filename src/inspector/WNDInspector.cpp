// The inspector's window and controls: a tab strip over a three-page panel (Map, Effects, Behavior), placed by
// hand at fixed positions, and the three opacity sliders lying right of the visible width.
#include "inspector/WNDInspector.h"

#include "controls/ControlFont.h"
#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/SuperSlider.h"
#include "controls/tabs/TabData.h"
#include "controls/tabs/Tabs.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

namespace {

// Builds the whole inspector in the constructor: window properties first, then the controls, then
// the menu handlers and bindings. CreateControls makes the strip and the panel, fills the three
// pages, adds the hidden sliders and the update timer, connects the signals, and last fills the
// strip and the note picture. The small functions at the top make one kind of control each, with
// its name, place and look. Tabs1_Open ties each tab to its page's index and to a height, so the
// strip, the panel and the heights have to be changed together.
constexpr int kStripHeight = 24;
constexpr int kHiddenLeft = 270; // every hidden control begins at least this far right, beyond the visible width

QFont labelFont(bool bold)
{
    return ControlFont::make(QStringLiteral("System"), 10, bold);
}
QFont smallFont()
{
    return ControlFont::make(QStringLiteral("smallSystem"), 0);
}

// Names the control and puts it at its place on its page.
template <typename Control> Control* placed(Control* control, const QString& name, const QRect& bounds)
{
    // The bounds are relative to the parent the control was made with, so the parent must be given
    // at creation.
    control->setObjectName(name);
    control->setGeometry(bounds);
    return control;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QRect& bounds, bool bold)
{
    QLabel* label = placed(new QLabel(text, parent), name, bounds);
    label->setFont(labelFont(bold));
    // A QLabel centres its text vertically by default. Held to the top, the text starts at the
    // same place whether the box is 16 or 58 pixels high.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The two grey help texts of the Map page.
QLabel* newHelpText(QWidget* parent, const QString& name, const QString& text, const QRect& bounds)
{
    QLabel* label = newLabel(parent, name, text, bounds, false);
    label->setWordWrap(true);
    // The label's palette is copied, changed and set back, so only the text colour changes and the
    // other roles stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    label->setPalette(palette);
    return label;
}

QLineEdit* newTextField(QWidget* parent, const QString& name, const QRect& bounds)
{
    QLineEdit* field = placed(new QLineEdit(parent), name, bounds);
    field->setFont(labelFont(false));
    return field;
}

QPushButton* newChooserButton(QWidget* parent, const QString& name, const QRect& bounds)
{
    // A 24-pixel button cannot show a word: it shows the folder picture the user knows from file choosers.
    QPushButton* button = placed(new QPushButton(parent), name, bounds);
    button->setIcon(button->style()->standardIcon(QStyle::SP_DirOpenIcon));
    // In a button of 24 by 20 this leaves 5 pixels at each side and 3 above and below.
    button->setIconSize(QSize(14, 14));
    return button;
}

QFrame* newSeparator(QWidget* parent, const QString& name, const QRect& bounds)
{
    QFrame* line = placed(new QFrame(parent), name, bounds);
    // A frame of shape HLine draws its line in the vertical middle of its bounds, so a separator
    // with its top at 40 and a height of 4 shows at about 42.
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Box can be any control built from a caption and a parent; the pages use it for check boxes and
// radio buttons.
template <typename Box> Box* newBox(QWidget* parent, const QString& name, const QString& caption, const QRect& bounds)
{
    Box* box = placed(new Box(caption, parent), name, bounds);
    box->setFont(smallFont());
    return box;
}

SelectColorBevel* newSwatch(QWidget* parent, const QString& name, const QRect& bounds)
{
    return placed(new SelectColorBevel(parent), name, bounds);
}

// The wells have one fixed size. With x at 16, 93 and 170 it leaves equal gaps: 16 + 64 = 80 and
// 93 - 80 = 13, then 93 + 64 = 157 and 170 - 157 = 13.
DropCanvas* newWell(QWidget* parent, const QString& name, int x, int y)
{
    return placed(new DropCanvas(parent), name, QRect(x, y, 64, 64));
}

}

WNDInspector::WNDInspector()
    : SmoothWindow(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    // Layout: the window's properties.
    setObjectName(QStringLiteral("WNDInspector"));
    // Closing destroys the window and all its controls, so a pointer to it must not be kept across
    // a close unless it is a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.Title"), QStringLiteral("Inspector")));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The strip and the panel are laid out from the same two constants, not from the window's
    // actual size.
    resize(kWidth, kCreatedHeight);
    // The two calls after this one can count on every control being there.
    CreateControls();
    AddMenuHandlers();
    SetupBindings();
}

// The steps are ordered by need: the panel before the contents of its pages, all controls before
// connectControls(), and the signals before the Open handlers. Each control has a Qt parent that
// deletes it, so nothing here is freed by hand.
void WNDInspector::CreateControls()
{
    Tabs1 = new Tabs(this);
    Tabs1->setObjectName(QStringLiteral("Tabs1"));
    Tabs1->setGeometry(0, 0, kWidth, kStripHeight);
    // No overflow arrow is shown, so its room is given to the tabs.
    Tabs1->MenuArrowWidth = 0;

    PagePanel1 = new QStackedWidget(this);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    PagePanel1->setGeometry(0, kStripHeight, kWidth, kCreatedHeight - kStripHeight);
    // The order gives the pages their indexes 0, 1 and 2. The widget() calls below and the page
    // numbers in Tabs1_Open rely on it.
    for (const char* name : { "PageMap", "PageEffects", "PageBehavior" }) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        // The page was made without a parent; the panel takes it over here and deletes it.
        PagePanel1->addWidget(page);
    }
    createMapPage(PagePanel1->widget(0));
    createEffectsPage(PagePanel1->widget(1));
    createBehaviorPage(PagePanel1->widget(2));
    PagePanel1->setCurrentIndex(0);
    // Disabling the panel reaches every control on its pages at once. The strip and the hidden
    // controls are children of the window and stay enabled.
    PagePanel1->setEnabled(false);
    createHiddenControls();

    // Single-shot, so one start gives one call of TMRUpdate_Action(). The callback holds this, so
    // the timer must not outlive the window.
    TMRUpdate = Seams::timers().newSingleShot([this] { TMRUpdate_Action(); }, false);

    connectControls();
    // The Open handlers of the strip and the note come with the window's construction, so the window is
    // complete when the accessor returns.
    Tabs1_Open();
    Canvas1_Open();
}

// Page coordinates: the page stands 24 pixels below the window's top.
void WNDInspector::createMapPage(QWidget* page)
{
    // A field's top stands 18 pixels below that of its heading: 10 and 28, 58 and 76, 166 and 184.
    // The Behavior page keeps the same step.
    StaticText7 = newLabel(page, QStringLiteral("StaticText7"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText7"), QStringLiteral("Map Name")),
        { 10, 10, 230, 16 }, true);
    TxtMapName = newTextField(page, QStringLiteral("TxtMapName"), { 10, 28, 230, 22 });
    StaticText8 = newLabel(page, QStringLiteral("StaticText8"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText8"), QStringLiteral("Default Area Link")),
        { 10, 58, 230, 16 }, true);
    txtDefaultLink = newTextField(page, QStringLiteral("txtDefaultLink"), { 10, 76, 230, 22 });
    // The wrapped text has only this box: 102 + 58 = 160, and the next heading starts at 166. A
    // translation needing more lines would be cut off.
    StaticText9 = newHelpText(page, QStringLiteral("StaticText9"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText9"),
            QStringLiteral(
                "If a visitor clicks in an area not covered by a shape, enter the url that the visitor should "
                "be forwared to. Leave this blank to not forward them anywhere.")),
        { 10, 102, 230, 58 });
    StaticText17 = newLabel(page, QStringLiteral("StaticText17"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText17"), QStringLiteral("Web Site Directory")),
        { 10, 166, 230, 16 }, true);
    // Shorter than the other fields to leave room for the button: the field ends at 10 + 202 =
    // 212, and the button runs from 216 to 240, the right edge of the full-width fields.
    txtWebSiteDirectory = newTextField(page, QStringLiteral("txtWebSiteDirectory"), { 10, 184, 202, 22 });
    // From 185 to 205 it stands centred on its field, which runs from 184 to 206.
    btnSelectWebSite = newChooserButton(page, QStringLiteral("btnSelectWebSite"), { 216, 185, 24, 20 });
    // The lowest control of the page: it ends at 212 + 65 = 277, which is 301 in the window. A
    // change of kMapHeight has to allow for that.
    StaticText10 = newHelpText(page, QStringLiteral("StaticText10"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText10"),
            QStringLiteral("(Optional) Select your local web site directory. When you create a link for a hotspot they "
                           "will be assigned relative to this directory. Make sure you save your image map to this "
                           "directory.")),
        { 10, 212, 230, 65 });
}

// Qt moves the Tab key through controls in the order they were made unless told otherwise, so
// moving a line here also moves its control in that order.
void WNDInspector::createEffectsPage(QWidget* page)
{
    // A label serving as a picture holder; it stays empty until Canvas1_Open() runs.
    Canvas1 = placed(new QLabel(page), QStringLiteral("Canvas1"), QRect(10, 8, 24, 24));
    StaticText16
        = newLabel(page, QStringLiteral("StaticText16"), Localization::kEffectsMsg(), { 40, 6, 200, 30 }, false);
    StaticText16->setWordWrap(true);
    Separator2 = newSeparator(page, QStringLiteral("Separator2"), { 10, 40, 230, 4 });
    RBHIghlightRegion = newBox<EnhancedRadioButton>(page, QStringLiteral("RBHIghlightRegion"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.RBHIghlightRegion"), QStringLiteral("Highlight Region")),
        { 10, 50, 230, 20 });
    // The three highlight rows stand 26 pixels apart, at 75, 101 and 127. Each check box is
    // indented to 28 under its radio button at 10, and its swatch shares the row's top and height.
    chkNormal = newBox<EnhancedCheckbox>(page, QStringLiteral("chkNormal"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kNormal"), QStringLiteral("Normal")),
        { 28, 75, 130, 22 });
    CLRHighlightNormal = newSwatch(page, QStringLiteral("CLRHighlightNormal"), { 170, 75, 60, 22 });
    chkMouseOver = newBox<EnhancedCheckbox>(page, QStringLiteral("chkMouseOver"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kMouseOver"), QStringLiteral("Mouse Over")),
        { 28, 101, 130, 22 });
    CLRHighlightOver = newSwatch(page, QStringLiteral("CLRHighlightOver"), { 170, 101, 60, 22 });
    chkMouseDown = newBox<EnhancedCheckbox>(page, QStringLiteral("chkMouseDown"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kMouseDown"), QStringLiteral("Mouse Down")),
        { 28, 127, 130, 22 });
    CLRHighlightDown = newSwatch(page, QStringLiteral("CLRHighlightDown"), { 170, 127, 60, 22 });
    RBUseImages = newBox<EnhancedRadioButton>(page, QStringLiteral("RBUseImages"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.RBUseImages"), QStringLiteral("Show Image")),
        { 10, 156, 230, 20 });
    // Uses the same translation key as chkNormal, so one translated word has to fit 64 pixels in
    // bold here and 130 pixels there.
    StaticText4 = newLabel(page, QStringLiteral("StaticText4"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kNormal"), QStringLiteral("Normal")),
        { 16, 186, 64, 16 }, true);
    StaticText5 = newLabel(page, QStringLiteral("StaticText5"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText5"), QStringLiteral("Over")),
        { 93, 186, 64, 16 }, true);
    StaticText6 = newLabel(page, QStringLiteral("StaticText6"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText6"), QStringLiteral("Down")),
        { 170, 186, 64, 16 }, true);
    // Each well shares its x with the label above it and starts 22 pixels below the label's top,
    // so a label and its well have to be moved together.
    PicNormal = newWell(page, QStringLiteral("PicNormal"), 16, 208);
    PicOver = newWell(page, QStringLiteral("PicOver"), 93, 208);
    PicDown = newWell(page, QStringLiteral("PicDown"), 170, 208);
}

void WNDInspector::createBehaviorPage(QWidget* page)
{
    StaticText3 = newLabel(page, QStringLiteral("StaticText3"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText3"), QStringLiteral("Shape Name")),
        { 10, 8, 230, 16 }, true);
    txtShapeName = newTextField(page, QStringLiteral("txtShapeName"), { 10, 26, 230, 22 });
    Separator1 = newSeparator(page, QStringLiteral("Separator1"), { 10, 54, 230, 4 });
    StaticText1 = newLabel(page, QStringLiteral("StaticText1"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText1"), QStringLiteral("Link To")),
        { 10, 62, 230, 16 }, true);
    // Set up by hand because newTextField makes single-line fields only; the font is the same as
    // theirs.
    txtLink = placed(new QPlainTextEdit(page), QStringLiteral("txtLink"), QRect(10, 80, 188, 61));
    txtLink->setFont(labelFont(false));
    // With the bar always there the width left for text stays the same, so the lines do not wrap
    // anew when the text outgrows the field.
    txtLink->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLink->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines break at the field's width and, with WrapAnywhere, between any two characters. A long
    // link without spaces therefore stays visible although the horizontal bar is off.
    txtLink->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtLink->setWordWrapMode(QTextOption::WrapAnywhere);
    // Otherwise the Tab key would put a tab character into the link instead of moving on as it
    // does in the line fields.
    txtLink->setTabChangesFocus(true);
    btnSelectlink = newChooserButton(page, QStringLiteral("btnSelectlink"), { 206, 80, 24, 20 });
    // Disabled on its own account, so enabling the panel does not enable it; it needs its own
    // setEnabled(true).
    btnSelectlink->setEnabled(false);
    StaticText2 = newLabel(page, QStringLiteral("StaticText2"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.StaticText2"), QStringLiteral("Alternate Text")),
        { 10, 149, 230, 16 }, true);
    txtAlttext = newTextField(page, QStringLiteral("txtAlttext"), { 10, 167, 230, 22 });
    chkTargetNew = newBox<EnhancedCheckbox>(page, QStringLiteral("chkTargetNew"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.chkTargetNew"), QStringLiteral("Open In New Window")),
        { 10, 195, 230, 20 });
}

// These are children of the window, not of a page: their coordinates count from the window's top,
// and changing the page neither shows nor hides them. They are out of sight only while the window
// is no wider than kHiddenLeft.
void WNDInspector::createHiddenControls()
{
    const auto newSlider = [this](const QString& name, int y) {
        // The slider starts at 270 + 60 = 330, just right of the "Opacity:" label of the same y,
        // which ends at 270 + 56 = 326.
        SuperSlider* slider = placed(new SuperSlider(this), name, QRect(kHiddenLeft + 60, y, 120, 20));
        slider->Minimum = 0;
        slider->Maximum = 0;
        slider->SetValueNoChange(0);
        return slider;
    };
    SLDTransNormal = newSlider(QStringLiteral("SLDTransNormal"), 60);
    SLDTransOver = newSlider(QStringLiteral("SLDTransOver"), 110);
    SLDTransDown = newSlider(QStringLiteral("SLDTransDown"), 160);
    // Heads the slider 20 pixels below it, at 110; StaticText12 at 140 does the same for the one
    // at 160.
    StaticText11 = newLabel(this, QStringLiteral("StaticText11"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kMouseOver"), QStringLiteral("Mouse Over")),
        { kHiddenLeft, 90, 100, 16 }, true);
    StaticText12 = newLabel(this, QStringLiteral("StaticText12"),
        LocalizedStrings::lookup(
            QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kMouseDown"), QStringLiteral("Mouse Down")),
        { kHiddenLeft, 140, 100, 16 }, true);
    StaticText13 = newLabel(this, QStringLiteral("StaticText13"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kOpacity"), QStringLiteral("Opacity:")),
        { kHiddenLeft, 60, 56, 16 }, false);
    StaticText14 = newLabel(this, QStringLiteral("StaticText14"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kOpacity"), QStringLiteral("Opacity:")),
        { kHiddenLeft, 110, 56, 16 }, false);
    StaticText15 = newLabel(this, QStringLiteral("StaticText15"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDInspector.kOpacity"), QStringLiteral("Opacity:")),
        { kHiddenLeft, 160, 56, 16 }, false);
}

// To be called once, after all controls exist. A second call would connect each pair again, and
// every signal would then run its handler twice.
void WNDInspector::connectControls()
{
    // A direct connection runs the handler within the emission, so it has finished before the
    // strip goes on.
    connect(Tabs1, &Tabs::TabAction, this, &WNDInspector::Tabs1_TabAction, Qt::DirectConnection);
    connect(chkTargetNew, &EnhancedCheckbox::Action, this, &WNDInspector::chkTargetNew_Action);
    connect(chkNormal, &EnhancedCheckbox::Action, this, &WNDInspector::chkNormal_Action);
    connect(chkMouseOver, &EnhancedCheckbox::Action, this, &WNDInspector::chkMouseOver_Action);
    connect(chkMouseDown, &EnhancedCheckbox::Action, this, &WNDInspector::chkMouseDown_Action);
    connect(RBHIghlightRegion, &EnhancedRadioButton::Action, this, &WNDInspector::RBHIghlightRegion_Action);
    connect(RBUseImages, &EnhancedRadioButton::Action, this, &WNDInspector::RBUseImages_Action);
    connect(CLRHighlightNormal, &SelectColorBevel::ColorChanged, this, &WNDInspector::CLRHighlightNormal_ColorChanged);
    connect(CLRHighlightOver, &SelectColorBevel::ColorChanged, this, &WNDInspector::CLRHighlightOver_ColorChanged);
    connect(CLRHighlightDown, &SelectColorBevel::ColorChanged, this, &WNDInspector::CLRHighlightDown_ColorChanged);
    connect(SLDTransNormal, &SuperSlider::ValueChanged, this, &WNDInspector::SLDTransNormal_ValueChanged);
    connect(SLDTransOver, &SuperSlider::ValueChanged, this, &WNDInspector::SLDTransOver_ValueChanged);
    connect(SLDTransDown, &SuperSlider::ValueChanged, this, &WNDInspector::SLDTransDown_ValueChanged);
    connect(PicNormal, &DropCanvas::NeedsUpdate, this, &WNDInspector::PicNormal_NeedsUpdate);
    connect(PicNormal, &DropCanvas::PictureRemoved, this, &WNDInspector::PicNormal_PictureRemoved);
    connect(PicOver, &DropCanvas::NeedsUpdate, this, &WNDInspector::PicOver_NeedsUpdate);
    connect(PicOver, &DropCanvas::PictureRemoved, this, &WNDInspector::PicOver_PictureRemoved);
    connect(PicDown, &DropCanvas::NeedsUpdate, this, &WNDInspector::PicDown_NeedsUpdate);
    connect(PicDown, &DropCanvas::PictureRemoved, this, &WNDInspector::PicDown_PictureRemoved);
    // Unlike textEdited, textChanged also comes when the program calls setText(), so this handler
    // runs for the program's changes as well as the user's.
    connect(txtWebSiteDirectory, &QLineEdit::textChanged, this, &WNDInspector::txtWebSiteDirectory_TextChange);
    connect(btnSelectWebSite, &QPushButton::clicked, this, &WNDInspector::btnSelectWebSite_Action);
    connect(btnSelectlink, &QPushButton::clicked, this, &WNDInspector::btnSelectlink_Action);
    // Only a change of a field's text is an edit: a line field tells the user's changes from the program's by
    // itself, the link field by the flag the program sets around its own.
    connect(txtLink, &QPlainTextEdit::textChanged, this, &WNDInspector::txtLink_TextEdited);
    connect(txtAlttext, &QLineEdit::textEdited, this, &WNDInspector::txtAlttext_TextEdited);
    connect(txtShapeName, &QLineEdit::textEdited, this, &WNDInspector::txtShapeName_TextEdited);
    connect(txtDefaultLink, &QLineEdit::textEdited, this, &WNDInspector::txtDefaultLink_TextEdited);
    connect(TxtMapName, &QLineEdit::textEdited, this, &WNDInspector::TxtMapName_TextEdited);
    // Leaving the five text fields writes what waits for the timer.
    for (QWidget* field :
        std::initializer_list<QWidget*> { TxtMapName, txtDefaultLink, txtShapeName, txtLink, txtAlttext })
        field->installEventFilter(this);
}

// Appends its three tabs on each call, so it must run once per strip.
void WNDInspector::Tabs1_Open()
{
    // Three tabs of 80 make 240, which is also the right edge of the full-width controls, 10 +
    // 230.
    Tabs1->TabWidth = 80;
    Tabs1->DontShowArrow = true;
    Tabs1->TabBack = Resources::GetPicture(QStringLiteral("tab-normal.gif"));
    struct StatePieces {
        const char* left;
        const char* middle;
        const char* right;
    };
    // The row number is the state handed to MakeTabPictures, so the rows must keep their order.
    // Some pieces are shared: state 2 takes its right end from state 1, and state 3 takes its from
    // state 0.
    const StatePieces pieces[4] = {
        { "tab-downl.gif", "tab-down.gif", "tab-downr.gif" },
        { "tab-normall.gif", "tab-normal.gif", "tab-normalr.gif" },
        { "tab-over.gif", "tab-over.gif", "tab-normalr.gif" },
        { "tab-downover.gif", "tab-downover.gif", "tab-downr.gif" },
    };
    for (int32_t state = 0; state < 4; ++state) {
        Tabs1->MakeTabPictures(state, Resources::GetPicture(QLatin1String(pieces[state].left)),
            Resources::GetPicture(QLatin1String(pieces[state].middle)),
            Resources::GetPicture(QLatin1String(pieces[state].right)));
    }
    // One tab's label and icon, the index of its page in PagePanel1, and the height that goes with
    // that page.
    struct TabLayout {
        QString label;
        const char* icon;
        int32_t page;
        int32_t height;
    };
    // The rows give the tabs their order from the left, while the page numbers must match the
    // order in which CreateControls added the pages.
    const TabLayout tabs[3] = {
        { Localization::kMap(), "109.png", 0, kMapHeight },
        { Localization::kEffects(), "56.png", 1, kEffectsHeight },
        { Localization::kBehavior(), "36.png", 2, kBehaviorHeight },
    };
    for (const TabLayout& layout : tabs) {
        // A new object for each tab, since the strip is handed the shared pointer; reusing one
        // would make the three tabs share a label and options.
        auto tab = std::make_shared<TabData>();
        tab->AddCustomPicture(Resources::GetPNGPicture(QLatin1String(layout.icon)));
        tab->Label = layout.label;
        tab->LabelAlign = 1;
        // The page and the height travel with the tab under these two names, so code that reads
        // them back must spell the names the same way.
        tab->AddTabOption(QStringLiteral("Index"), layout.page);
        tab->AddTabOption(QStringLiteral("Size"), layout.height);
        Tabs1->AppendTab(tab);
    }
}

void WNDInspector::Canvas1_Open()
{
    const std::shared_ptr<Picture> note = Resources::GetPNGPicture(QStringLiteral("note-small.png"));
    // Without the picture the label stays empty, and the text beside it keeps its fixed place. The
    // label holds its own pixmap, so the picture can be released on return.
    if (note)
        Canvas1->setPixmap(QPixmap::fromImage(note->toImage()));
}
