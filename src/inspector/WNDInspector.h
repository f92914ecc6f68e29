// The shape inspector: the single floating window in which the user edits the selected shape of the front
// map document (its link, alternate text, name, new-window flag, roll-over pictures and highlights) and the
// map's own name, default link and web-site folder. Every edit goes back to the bound document window's canvas
// through UpdateOwner, as one undoable "Update Properties" step for the shape.
#pragma once

#include "docframe/SmoothWindow.h"
#include "framework/MenuHandlerTable.h"
#include "framework/MenuWindow.h"
#include "framework/Seams.h"

#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class DrawingCanvas;
class DropCanvas;
class EnhancedCheckbox;
class EnhancedRadioButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class SelectColorBevel;
class SuperSlider;
class TabData;
class Tabs;
class WNDDrawWindow;
class sItem;

// One header, a source per concern:
//   WNDInspector.cpp            the window, its controls and the tab strip's set-up
//   WNDInspector_Events.cpp     the control handlers (timer, tabs, roll-over mode, choosers)
//   WNDInspector_Binding.cpp    the single instance, open and close, SetOwner, LoadShape, the Edit menu
//   WNDInspector_WriteBack.cpp  UpdateOwner
//   InspectorFields.h           the shape's fields paired with their controls, which LoadShape and UpdateOwner walk
class WNDInspector : public SmoothWindow, public MenuWindow {
    Q_OBJECT

public:
    ~WNDInspector() override;

    // The open inspector, made (controls, Open handling) when there is none.
    static WNDInspector* instance();
    // The open inspector, or nullptr; never makes one.
    static WNDInspector* existing();
    // True from the inspector's Open handling to its Close: the document windows touch it only then.
    static bool InspectorOpen();

    static constexpr int32_t kWidth = 250;
    static constexpr int32_t kCreatedHeight = 387;
    static constexpr int32_t kEditDelayMs = 400;
    // Tab heights: the window's height while that tab is shown.
    static constexpr int32_t kMapHeight = 315;
    static constexpr int32_t kEffectsHeight = 310;
    static constexpr int32_t kBehaviorHeight = 260;
    // The room left under a page's lowest control when its controls need more than the tab's height.
    static constexpr int32_t kPageMargin = 14;

    // ---- Binding, loading, write-back ----
    // Binds the inspector to the document window and fills the Map page from its canvas; nullptr disables the
    // pages. Shows the window.
    void SetOwner(WNDDrawWindow* window);
    // Shows the shape in the shape controls and enables them; nullptr empties and disables them.
    void LoadShape(const std::shared_ptr<sItem>& shape);
    void EnableShapeControls(bool enable);
    // Records the folder as the map's web-site folder; nothing, or a folder that does not exist, clears it.
    void SetMySiteFolder(const QFileInfo& folder);
    // Writes the map settings and the shown shape's values into the bound document.
    void UpdateOwner();
    // Runs the write-back an edit is waiting for, now; nothing when no edit waits.
    void flushPendingEdit();
    // True while an edit waits for its typing delay to be written into that document window.
    bool hasPendingEditFor(const QWidget* documentWindow) const;

    // The bound document window; nullptr when none is bound or it has closed.
    WNDDrawWindow* OwnerWindow() const;
    // The recorded web-site folder (its reference text), "" when none.
    QString MySiteFolder() const { return mMySiteFolder; }
    // The shape the controls show, nullptr in the empty state.
    std::shared_ptr<sItem> shownShape() const { return mShownShape; }

    // A folder's reference text as the canvas and the project file keep it, and back.
    static QString folderReference(const QFileInfo& folder);
    static QFileInfo folderFromReference(const QString& reference);
    // The item's file URL, escaped as a link carries it.
    static QString fileUrl(const QFileInfo& item);

    // ---- Controls, addressed by name ----
    Tabs* Tabs1 = nullptr;
    QStackedWidget* PagePanel1 = nullptr;
    // Map page
    QLabel* StaticText7 = nullptr;
    QLineEdit* TxtMapName = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* txtDefaultLink = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText17 = nullptr;
    QLineEdit* txtWebSiteDirectory = nullptr;
    QPushButton* btnSelectWebSite = nullptr;
    QLabel* StaticText10 = nullptr;
    // Effects page
    QLabel* Canvas1 = nullptr;
    QLabel* StaticText16 = nullptr;
    QFrame* Separator2 = nullptr;
    EnhancedRadioButton* RBHIghlightRegion = nullptr;
    EnhancedCheckbox* chkNormal = nullptr;
    SelectColorBevel* CLRHighlightNormal = nullptr;
    EnhancedCheckbox* chkMouseOver = nullptr;
    SelectColorBevel* CLRHighlightOver = nullptr;
    EnhancedCheckbox* chkMouseDown = nullptr;
    SelectColorBevel* CLRHighlightDown = nullptr;
    EnhancedRadioButton* RBUseImages = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    DropCanvas* PicNormal = nullptr;
    DropCanvas* PicOver = nullptr;
    DropCanvas* PicDown = nullptr;
    // Behavior page
    QLabel* StaticText3 = nullptr;
    QLineEdit* txtShapeName = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPlainTextEdit* txtLink = nullptr;
    QPushButton* btnSelectlink = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* txtAlttext = nullptr;
    EnhancedCheckbox* chkTargetNew = nullptr;
    // Outside the visible width: they carry the shape's opacities from the load to the write-back.
    SuperSlider* SLDTransNormal = nullptr;
    SuperSlider* SLDTransOver = nullptr;
    SuperSlider* SLDTransDown = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText15 = nullptr;
    // The shared single-shot edit timer of the five text fields, on the timer seam so tests move its time on.
    std::unique_ptr<SingleShotTimer> TMRUpdate;

    // ---- Control handlers ----
    void Tabs1_Open();
    void Tabs1_TabAction(const std::shared_ptr<TabData>& tab);
    // The user changed the text of one of the five text fields (typing, deleting, pasting, cutting, an input
    // method): restarts the edit timer. A key that changes no text (a modifier, a shortcut, an arrow) is no edit.
    void txtLink_TextEdited();
    void txtAlttext_TextEdited();
    void txtShapeName_TextEdited();
    void txtDefaultLink_TextEdited();
    void TxtMapName_TextEdited();
    void TMRUpdate_Action();
    void chkTargetNew_Action();
    void PicNormal_NeedsUpdate();
    void PicNormal_PictureRemoved();
    void PicOver_NeedsUpdate();
    void PicOver_PictureRemoved();
    void PicDown_NeedsUpdate();
    void PicDown_PictureRemoved();
    void RBHIghlightRegion_Action();
    void RBUseImages_Action();
    void CLRHighlightNormal_ColorChanged();
    void CLRHighlightOver_ColorChanged();
    void CLRHighlightDown_ColorChanged();
    void SLDTransNormal_ValueChanged();
    void SLDTransOver_ValueChanged();
    void SLDTransDown_ValueChanged();
    void chkNormal_Action();
    void chkMouseOver_Action();
    void chkMouseDown_Action();
    void Canvas1_Open();
    void txtWebSiteDirectory_TextChange();
    void btnSelectWebSite_Action();
    void btnSelectlink_Action();

    // ---- The Edit menu while the inspector is in front ----
    MenuHandlerTable& menuHandlers() override { return mMenuHandlers; }
    void enableMenuItems() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    WNDInspector();

    void CreateControls();
    void createMapPage(QWidget* page);
    void createEffectsPage(QWidget* page);
    void createBehaviorPage(QWidget* page);
    void createHiddenControls();
    void connectControls();
    void AddMenuHandlers();
    void SetupBindings();
    void Event_Open();
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();

    // An edit in one of the five text fields.
    void restartEditTimer();
    // The text field with the keyboard focus, if it is one of the inspector's.
    QWidget* focusedTextField() const;
    bool editFocusedField(const QString& command);
    void showTabPage(const std::shared_ptr<TabData>& tab);
    // The window height that shows the page's controls whole, with the margin below them.
    int32_t pageContentHeight(const QWidget* page) const;
    void ownerClosed();
    DrawingCanvas* ownerCanvas() const;

    // A plain QWidget pointer: it is looked at while the window is being destroyed, when it is no longer a
    // WNDDrawWindow.
    QPointer<QWidget> mOwnerWindow;
    QString mMySiteFolder;
    // The shape last loaded; the write-back goes to it, so an edit never lands on a shape selected since.
    std::shared_ptr<sItem> mShownShape;
    int32_t mShownTab = 0; // the position of the tab whose page is shown
    MenuHandlerTable mMenuHandlers;
    bool mClosing = false;
    // Set while the program itself puts text into the link field, which tells no user edit from its own.
    bool mSettingLinkText = false;
};
