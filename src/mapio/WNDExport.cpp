// The export options sheet. Its texts are localized constants keyed "WNDExport.<control>".
#include "mapio/WNDExport.h"

#include "canvas/FloatingWindows.h"
#include "controls/EnhanceSlider.h"
#include "core/Localization.h"
#include "core/LocalizedStrings.h"
#include "core/Resources.h"
#include "core/Settings.h"
#include "core/kCommonStrings.h"
#include "framework/Numbers.h"
#include "framework/Picture.h"
#include "framework/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The group box's children are placed by window coordinates, as the layout table gives them.
constexpr QPoint kGroupOrigin(27, 54);

// Translates window coordinates into the group box's own. With the origin at (27, 54),
// inGroup(132, 78, 319, 20) becomes the rectangle (105, 24, 319, 20). GroupBox1's geometry has to
// start at the same point, or its children shift against the rest of the sheet.
QRect inGroup(int left, int top, int width, int height)
{
    return QRect(left - kGroupOrigin.x(), top - kGroupOrigin.y(), width, height);
}

// bounds are in the parent's coordinates, so a label inside GroupBox1 needs inGroup while one on
// the sheet itself takes window coordinates. The parent owns the label.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QRect& bounds,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(bounds);
    label->setAlignment(alignment);
    return label;
}

// Filling an empty combo box selects its first item, so a new pop-up stands at index 0 until a
// stored choice is applied. The order of items matters to the callers, which store and compare
// indexes.
QComboBox* newPopup(QWidget* parent, const QString& name, const QStringList& items, const QRect& bounds)
{
    auto* popup = new QComboBox(parent);
    popup->setObjectName(name);
    popup->addItems(items);
    popup->setGeometry(bounds);
    return popup;
}

// Changes a copy of the widget's font and sets it back, so family and weight stay as they were.
void setTextSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// A picture that can't be loaded gives a null pixmap, which leaves the label blank instead of
// failing.
QPixmap bundlePicture(const QString& name)
{
    const std::shared_ptr<Picture> picture = Resources::GetPNGPicture(name);
    return picture ? QPixmap::fromImage(picture->toImage()) : QPixmap();
}

// A stored index outside the pop-up's items (a damaged or foreign preferences file) gives the default.
int storedIndex(const Settings::Key<int32_t>& key, int count)
{
    // With four items, stored values 0 to 3 pass, while -1 or 4 gives the default. The default
    // itself isn't checked against count.
    const int32_t index = key.value();
    return index >= 0 && index < count ? index : key.defaultValue();
}

}

// Builds the controls with neutral values, then connects the signals, then applies the
// preferences. Event_Open comes last because the handlers it runs touch the quality pop-up, its
// caption, the number field and the slider, which must all exist by then.
WNDExport::WNDExport(QWidget* documentWindow)
    : QDialog(documentWindow, Qt::Sheet)
    , MyParent(documentWindow)
{
    setObjectName(QStringLiteral("WNDExport"));
    setWindowTitle(LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "WNDExport.Title"), QStringLiteral("Export Image Map")));
    setWindowModality(Qt::WindowModal);
    setFixedSize(488, 278);
    setSizeGripEnabled(false);

    GroupBox1 = new QGroupBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.GroupBox1"),
                                  QStringLiteral("Output Settings")),
        this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(27, 54, 441, 165);

    PBNext = new QPushButton(
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.PBNext"), QStringLiteral("Next...")), this);
    PBNext->setObjectName(QStringLiteral("PBNext"));
    PBNext->setGeometry(388, 237, 80, 20);
    PBNext->setDefault(true);
    // Cancel runs reject, which ends in done like Next does, so the close step stores the current
    // choices after a Cancel too.
    PBCancel = new QPushButton(kCommonStrings::kCancel(), this);
    PBCancel->setObjectName(QStringLiteral("PBCancel"));
    PBCancel->setGeometry(296, 237, 80, 20);

    // The index is the map kind itself: 0 simple, 1 effects. SHowMe and PBNext_Action rely on this
    // order.
    popSaveAs = newPopup(GroupBox1, QStringLiteral("popSaveAs"),
        { LocalizedStrings::lookup(
              QT_TRANSLATE_NOOP("Plotweave", "WNDExport.popSaveAs.Simple"), QStringLiteral("Simple Image Map (HTML)")),
            LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.popSaveAs.Effects"),
                QStringLiteral("Effects Image Map (HTML/CSS)")) },
        inGroup(132, 78, 319, 20));
    StaticText1 = newLabel(this, QStringLiteral("StaticText1"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.StaticText1"),
            QStringLiteral("Select the format for your Image Map:")),
        { 80, 14, 441, 32 });
    StaticText2 = newLabel(GroupBox1, QStringLiteral("StaticText2"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.StaticText2"), QStringLiteral("Save As:")),
        inGroup(35, 79, 85, 20), Qt::AlignRight | Qt::AlignVCenter);
    StaticText3 = newLabel(GroupBox1, QStringLiteral("StaticText3"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.StaticText3"), QStringLiteral("Format:")),
        inGroup(35, 191, 86, 20), Qt::AlignRight | Qt::AlignVCenter);
    // Index 0 must stay JPEG: popImageType_Change tests for it, and the index is what the
    // preferences and ExportOptions keep.
    popImageType = newPopup(GroupBox1, QStringLiteral("popImageType"),
        { QStringLiteral("JPEG"), QStringLiteral("PNG") }, inGroup(132, 190, 83, 20));
    LblQuality = newLabel(GroupBox1, QStringLiteral("LblQuality"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.LblQuality"), QStringLiteral("Quality:")),
        inGroup(227, 191, 62, 20), Qt::AlignRight | Qt::AlignVCenter);

    // The slider, its number field and their captions lie below the sheet's bottom edge, out of sight;
    // they follow the quality pop-up all the same.
    SldQuality = new EnhanceSlider(Qt::Horizontal, this);
    SldQuality->setObjectName(QStringLiteral("SldQuality"));
    SldQuality->setGeometry(264, 290, 100, 16);
    // Covers the four pop-up steps 25, 50, 75 and 100.
    SldQuality->setRange(0, 100);
    SldQuality->setValue(0);
    SldQuality->setSingleStep(1);
    SldQuality->setPageStep(20);
    SldQuality->setTracking(false);
    StaticText5 = newLabel(this, QStringLiteral("StaticText5"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.StaticText5"), QStringLiteral("small file")),
        { 258, 312, 50, 20 });
    setTextSize(StaticText5, 10);
    StaticText6 = newLabel(this, QStringLiteral("StaticText6"),
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.StaticText6"), QStringLiteral("large file")),
        { 385, 312, 50, 20 }, Qt::AlignRight | Qt::AlignVCenter);
    setTextSize(StaticText6, 10);

    // The order from low to maximum is part of the calculation (index + 1) * 25, so a new step in
    // between would change the meaning of stored indexes.
    popQuality = newPopup(GroupBox1, QStringLiteral("popQuality"),
        { LocalizedStrings::lookup(
              QT_TRANSLATE_NOOP("Plotweave", "WNDExport.popQuality.Low"), QStringLiteral("Low (Small File Size)")),
            LocalizedStrings::lookup(
                QT_TRANSLATE_NOOP("Plotweave", "WNDExport.popQuality.Medium"), QStringLiteral("Medium")),
            LocalizedStrings::lookup(
                QT_TRANSLATE_NOOP("Plotweave", "WNDExport.popQuality.High"), QStringLiteral("High")),
            LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.popQuality.Maximum"),
                QStringLiteral("Maximum (Large File Size)")) },
        inGroup(298, 190, 153, 20));
    // Nothing is connected yet, so this runs no handler; Event_Open later replaces it with the
    // stored index.
    popQuality->setCurrentIndex(Settings::Save_Image_Quality.defaultValue());

    txtQuality = new QLineEdit(this);
    txtQuality->setObjectName(QStringLiteral("txtQuality"));
    txtQuality->setGeometry(221, 287, 31, 21);
    txtQuality->setMaxLength(3);
    // The pattern admits an empty text, so the field can be cleared before a new number is typed.
    // setValidator doesn't take ownership; the field is made the validator's parent for that.
    txtQuality->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), txtQuality));
    txtQuality->setAttribute(Qt::WA_MacShowFocusRect, false);

    // The rows stand closer to the group's edges than the fixed layout had them, so that the warning has room
    // for five lines of the desktop's font; at 25 pixels it was cut after two.
    txtError = newLabel(
        GroupBox1, QStringLiteral("txtError"), QString(), inGroup(100, 106, 351, 78), Qt::AlignLeft | Qt::AlignTop);
    txtError->setWordWrap(true);
    setTextSize(txtError, 10);

    chkReveal = new QCheckBox(LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDExport.chkReveal"),
                                  QStringLiteral("Reveal In File Manager After Export")),
        this);
    chkReveal->setObjectName(QStringLiteral("chkReveal"));
    chkReveal->setGeometry(27, 238, 260, 20);
    chkReveal->setChecked(true);

    Canvas1 = newLabel(
        GroupBox1, QStringLiteral("Canvas1"), QString(), inGroup(69, 106, 19, 20), Qt::AlignLeft | Qt::AlignTop);
    Canvas1->setPixmap(bundlePicture(QStringLiteral("error.png")));
    Canvas2 = newLabel(this, QStringLiteral("Canvas2"), QString(), { 35, 14, 32, 32 }, Qt::AlignLeft | Qt::AlignTop);
    Canvas2->setPixmap(bundlePicture(QStringLiteral("export-picture.png")));

    // Connected after the initial values above, so that none of them runs a handler on a
    // half-built sheet.
    connect(PBNext, &QPushButton::clicked, this, &WNDExport::PBNext_Action);
    connect(PBCancel, &QPushButton::clicked, this, &WNDExport::reject);
    connect(popSaveAs, &QComboBox::currentIndexChanged, this, &WNDExport::popSaveAs_Change);
    connect(popImageType, &QComboBox::currentIndexChanged, this, &WNDExport::popImageType_Change);
    connect(popQuality, &QComboBox::currentIndexChanged, this, &WNDExport::popQuality_Change);
    // Field and slider update one another. The circle ends because QLineEdit emits textChanged
    // only for a text that differs: writing "50" over "50" goes no further.
    connect(txtQuality, &QLineEdit::textChanged, this, &WNDExport::txtQuality_TextChange);
    connect(SldQuality, &EnhanceSlider::ValueChangedEvent, this, &WNDExport::SldQuality_ValueChanged);

    Event_Open();
}

// Covers a sheet destroyed while it is showing. mClosed starts as true, so a sheet that was never
// shown stores nothing. The controls are still alive here; the base class deletes them afterwards.
WNDExport::~WNDExport()
{
    if (!mClosed)
        Event_Close();
}

// Goes through select so that the handlers bring the dependent controls into line even when the
// stored index is the one already selected. The map kind isn't a preference: it comes from the
// document in SHowMe.
void WNDExport::Event_Open()
{
    chkReveal->setChecked(Settings::Export_Reveal_On_Disk.value());
    select(
        popImageType, storedIndex(Settings::Save_Image_Type, popImageType->count()), &WNDExport::popImageType_Change);
    select(popQuality, storedIndex(Settings::Save_Image_Quality, popQuality->count()), &WNDExport::popQuality_Change);
}

// A mapKind of 1 selects the effects map and any other value the simple one. The flags are reset
// here, so the same sheet can be shown again.
int WNDExport::SHowMe(int32_t mapKind)
{
    select(popSaveAs, mapKind == 1 ? 1 : 0, &WNDExport::popSaveAs_Change);
    mClosed = false;
    mNextPressed = false;
    Service<FloatingWindows>::get().hideAll();
    mFloatingHidden = true;
    const int code = Seams::dialogs().runModal(*this);
    // If the dialog runner came back without passing through done, the close step would be missing
    // and the floating windows would stay hidden.
    if (!mClosed)
        done(code);
    // The answer rests on the Next button having run, not on the runner's code.
    return mNextPressed ? QDialog::Accepted : QDialog::Rejected;
}

// accept and reject both end here, Escape included. The base call hides the sheet first, so the
// floating windows return after it has gone.
void WNDExport::done(int result)
{
    QDialog::done(result);
    if (!mClosed)
        Event_Close();
}

// mClosed is set first, so a further call of done during this step doesn't repeat it. Quality is
// stored as the pop-up's index, not as a percentage.
void WNDExport::Event_Close()
{
    mClosed = true;
    Settings::Export_Reveal_On_Disk.set(chkReveal->isChecked());
    Settings::Save_Image_Type.set(popImageType->currentIndex());
    Settings::Save_Image_Quality.set(popQuality->currentIndex());
    // False when SHowMe hid nothing, and cleared before showAll, so one hiding is matched by one
    // showing.
    if (mFloatingHidden) {
        mFloatingHidden = false;
        Service<FloatingWindows>::get().showAll();
    }
}

// Fills mOptions and mNextPressed before accept, because accept runs the close step and lets
// SHowMe return. Quality comes from the pop-up, not from the field or slider: index 2 gives (2 +
// 1) * 25 = 75. It is handed over for PNG as well.
void WNDExport::PBNext_Action()
{
    mOptions.mapKind = popSaveAs->currentIndex();
    mOptions.pictureType = popImageType->currentIndex();
    mOptions.quality = (popQuality->currentIndex() + 1) * 25;
    mOptions.reveal = chkReveal->isChecked();
    mNextPressed = true;
    accept();
}

// Swaps the warning under the pop-up to the text that belongs to the selected map kind.
void WNDExport::popSaveAs_Change()
{
    txtError->setText(
        popSaveAs->currentIndex() == 0 ? Localization::kExportHTMLError() : Localization::kExportCSSError());
}

// Quality applies to JPEG; for PNG the pop-up and its caption are hidden but the selection
// survives, so switching back shows the earlier choice.
void WNDExport::popImageType_Change()
{
    const bool jpeg = popImageType->currentIndex() == 0;
    popQuality->setVisible(jpeg);
    LblQuality->setVisible(jpeg);
}

// Index 3 writes "100". The changed text then carries the number on to the slider through
// txtQuality_TextChange.
void WNDExport::popQuality_Change()
{
    txtQuality->setText(QString::number((popQuality->currentIndex() + 1) * 25));
}

void WNDExport::txtQuality_TextChange()
{
    SldQuality->SetValueNoChange(Numbers::toInt32(Numbers::leadingNumber(txtQuality->text())));
}

// The way back from slider to field. The quality pop-up isn't touched, so its index remains what
// is stored and exported.
void WNDExport::SldQuality_ValueChanged()
{
    txtQuality->setText(QString::number(SldQuality->value()));
}

void WNDExport::select(QComboBox* popup, int index, void (WNDExport::*handler)())
{
    // Without the blocker a changed index would run the handler twice, once by the signal and once
    // by the call below. Only this pop-up is silenced: a text the handler sets in txtQuality still
    // reaches the slider.
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(index);
    (this->*handler)();
}
