// The inspector's single instance, its opening and closing, its binding to a document window, the loading of a
// shape into its controls (always with the controls' event-free setters) and the Edit menu while it is in front.
#include "inspector/WNDInspector.h"

#include "canvas/DrawingCanvas.h"
#include "controls/DropCanvas.h"
#include "controls/EnhancedCheckbox.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/SelectColorBevel.h"
#include "controls/SuperSlider.h"
#include "controls/tabs/Tabs.h"
#include "core/FileCommands.h"
#include "core/Settings.h"
#include "docframe/DocumentWindowTracker.h"
#include "docframe/MultipleDocumentApplication.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/MenuItem.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"
#include "framework/SingleWindows.h"
#include "framework/WindowPlacement.h"
#include "inspector/InspectorFields.h"
#include "shapes/sItem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QUrl>

WNDInspector::~WNDInspector()
{
    SingleWindows::release(this);
}

WNDInspector* WNDInspector::instance()
{
    WNDInspector* inspector = existing();
    if (!inspector) {
        inspector = SingleWindows::hold(new WNDInspector);
        // Placed before it has a native window or shows: X11 frames a window only once it is mapped, and a
        // window moved after its native window exists has its client put at the place meant for its frame, so
        // the stored place would creep a title bar up at every opening.
        inspector->Event_Open();
        // Above the front document from its first show: changing that later means showing it again.
        WindowPlacement::keepAbove(*inspector, Service<DocumentWindowTracker>::get().front());
        inspector->show();
        // Its own frame, known now, may be wider than the one the placement guessed from another window's.
        WindowPlacement::keepInsideScreen(*inspector);
    }
    return inspector;
}

WNDInspector* WNDInspector::existing()
{
    return SingleWindows::find<WNDInspector>();
}

bool WNDInspector::InspectorOpen()
{
    const WNDInspector* inspector = existing();
    return inspector && !inspector->mClosing;
}

bool WNDInspector::hasPendingEditFor(const QWidget* documentWindow) const
{
    return TMRUpdate->isActive() && OwnerWindow() && OwnerWindow() == documentWindow;
}

void WNDInspector::Event_Open()
{
    const int32_t top = Settings::Inspector_Top.value();
    const int32_t left = Settings::Inspector_Left.value();
    // The position is the frame's, where the user sees the window.
    if (top > -1)
        move(pos().x(), top);
    if (left > -1)
        move(left, pos().y());
    PagePanel1->setCurrentIndex(0);
    mShownTab = 0;
    setFixedWidth(kWidth);
    setFixedHeight(std::max(kMapHeight, pageContentHeight(PagePanel1->widget(0))));
    // A stored position from a larger or another screen must not leave the window partly off this one.
    WindowPlacement::keepInsideScreen(*this);
}

void WNDInspector::closeEvent(QCloseEvent* event)
{
    MultipleDocumentApplication* app = MultipleDocumentApplication::current();
    if (Event_CancelClose(app && app->isQuitting())) {
        event->ignore();
        return;
    }
    event->accept();
    Event_Close();
}

bool WNDInspector::Event_CancelClose(bool)
{
    TMRUpdate->stop();
    UpdateOwner();
    Settings::Inspector_Top.set(pos().y());
    Settings::Inspector_Left.set(pos().x());
    return false;
}

void WNDInspector::Event_Close()
{
    mClosing = true;
    // The window goes when control returns to the event loop; the next use makes a new, unbound one.
    SingleWindows::release(this);
}

void WNDInspector::SetupBindings()
{
    const auto bind = [](EnhancedCheckbox* source, QWidget* target) {
        target->setEnabled(source->isChecked());
        connect(source, &QCheckBox::toggled, target, &QWidget::setEnabled);
    };
    bind(chkNormal, CLRHighlightNormal);
    bind(chkNormal, SLDTransNormal);
    bind(chkMouseOver, CLRHighlightOver);
    bind(chkMouseOver, SLDTransOver);
    bind(chkMouseDown, CLRHighlightDown);
    bind(chkMouseDown, SLDTransDown);
}

// ---- binding

WNDDrawWindow* WNDInspector::OwnerWindow() const
{
    auto* owner = qobject_cast<WNDDrawWindow*>(mOwnerWindow.data());
    return owner && !owner->hasClosed() ? owner : nullptr;
}

DrawingCanvas* WNDInspector::ownerCanvas() const
{
    WNDDrawWindow* owner = OwnerWindow();
    return owner ? owner->canvas() : nullptr;
}

void WNDInspector::SetOwner(WNDDrawWindow* window)
{
    flushPendingEdit();
    if (window && !window->hasClosed()) {
        PagePanel1->setEnabled(true);
        if (mOwnerWindow != window) {
            if (mOwnerWindow)
                mOwnerWindow->removeEventFilter(this);
            mOwnerWindow = window;
            // Its closing unbinds the inspector: nothing may be written into a document that is gone.
            window->installEventFilter(this);
            connect(window, &QObject::destroyed, this, &WNDInspector::ownerClosed, Qt::UniqueConnection);
        }
        DrawingCanvas* canvas = window->canvas();
        TxtMapName->setText(canvas->GetName());
        txtDefaultLink->setText(canvas->GetDefaultLink());
        mMySiteFolder = canvas->GetWebSiteDirectory();
        const QFileInfo folder = folderFromReference(mMySiteFolder);
        // A document without a usable folder shows none, not the folder of the document bound before; its
        // record stays as it is (the emptied field must not count as the user clearing it).
        const QSignalBlocker quiet(txtWebSiteDirectory);
        txtWebSiteDirectory->setText(FileCommands::FileIsOK(folder) ? fileUrl(folder) : QString());
        WindowPlacement::keepAbove(*this, window);
    } else {
        PagePanel1->setEnabled(false);
    }
    show();
}

void WNDInspector::ownerClosed()
{
    if (OwnerWindow())
        return;
    // What waited for the timer belonged to the closed document.
    TMRUpdate->stop();
    if (mOwnerWindow)
        mOwnerWindow->removeEventFilter(this);
    mOwnerWindow = nullptr;
    mMySiteFolder.clear();
    LoadShape(nullptr);
    PagePanel1->setEnabled(false);
}

void WNDInspector::SetMySiteFolder(const QFileInfo& folder)
{
    if (FileCommands::FileIsOK(folder) && folder.isDir()) {
        mMySiteFolder = folderReference(folder);
        txtWebSiteDirectory->setText(fileUrl(folder));
    } else {
        mMySiteFolder.clear();
    }
}

QString WNDInspector::folderReference(const QFileInfo& folder)
{
    const QString canonical = folder.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder.absoluteFilePath()) : canonical;
}

QString WNDInspector::fileUrl(const QFileInfo& item)
{
    return QString::fromLatin1(QUrl::fromLocalFile(item.absoluteFilePath()).toEncoded());
}

QFileInfo WNDInspector::folderFromReference(const QString& reference)
{
    // Only an absolute path names a folder; anything else would be taken against the working folder.
    if (reference.isEmpty() || !QDir::isAbsolutePath(reference))
        return QFileInfo();
    const QFileInfo folder(reference);
    return folder.isDir() ? folder : QFileInfo();
}

// ---- loading

void WNDInspector::LoadShape(const std::shared_ptr<sItem>& shape)
{
    // An edit still waiting for the timer goes to the shape it was typed for before the fields change.
    flushPendingEdit();
    const QScopedValueRollback<bool> programText(mSettingLinkText, true);
    const std::shared_ptr<sItem> s = shape;
    mShownShape = s;
    if (!s) {
        EnableShapeControls(false);
        InspectorFields::empty(*this);
        return;
    }
    EnableShapeControls(true);
    InspectorFields::show(*this, *s);
}

void WNDInspector::EnableShapeControls(bool enable)
{
    for (QWidget* control : std::initializer_list<QWidget*> {
             PicNormal, PicDown, PicOver, txtShapeName, txtLink, btnSelectlink, txtAlttext, chkTargetNew })
        control->setEnabled(enable);
    CLRHighlightDown->setEnabled(enable && chkMouseDown->isChecked());
    CLRHighlightNormal->setEnabled(enable && chkNormal->isChecked());
    CLRHighlightOver->setEnabled(enable && chkMouseOver->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*> { SLDTransDown, SLDTransNormal, SLDTransOver, RBUseImages,
             RBHIghlightRegion, PicNormal, PicOver, PicDown, chkNormal, chkMouseDown, chkMouseOver })
        control->setEnabled(enable);
}

// ---- focus and the owner's closing

bool WNDInspector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mOwnerWindow.data()) {
        // A closed window hides; a minimised one has not closed.
        if (event->type() == QEvent::Hide && !OwnerWindow())
            ownerClosed();
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // Moving on to another of the five fields keeps the shared timer: one write-back carries both edits.
        QWidget* next = QApplication::focusWidget();
        const bool toEditField = next == TxtMapName || next == txtDefaultLink || next == txtShapeName || next == txtLink
            || next == txtAlttext;
        if (!toEditField)
            flushPendingEdit();
    }
    return false;
}

// ---- the Edit menu

void WNDInspector::AddMenuHandlers()
{
    for (const char* name : { "EditCut", "EditCopy", "EditPaste" }) {
        const QString command = QLatin1String(name);
        mMenuHandlers.AddMenuHandler(command, [this, command] { return editFocusedField(command); });
    }
}

void WNDInspector::enableMenuItems()
{
    MenuModel& menus = Service<MenuModel>::get();
    for (const char* name : { "EditCopy", "EditCut", "EditPaste" }) {
        if (MenuItem* item = menus.Child(QLatin1String(name)))
            item->setEnabled(true);
    }
}

QWidget* WNDInspector::focusedTextField() const
{
    QWidget* focused = focusWidget();
    for (QWidget* field : std::initializer_list<QWidget*> {
             TxtMapName, txtDefaultLink, txtWebSiteDirectory, txtShapeName, txtLink, txtAlttext }) {
        if (focused == field && field->isEnabled() && field->isVisible())
            return field;
    }
    return nullptr;
}

bool WNDInspector::editFocusedField(const QString& command)
{
    QWidget* field = focusedTextField();
    if (!field)
        return false;
    const bool cut = command == QLatin1String("EditCut");
    const bool copy = command == QLatin1String("EditCopy");
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        cut ? line->cut() : copy ? line->copy() : line->paste();
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(field)) {
        cut ? area->cut() : copy ? area->copy() : area->paste();
    }
    return true;
}
