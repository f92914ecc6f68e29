// The export options sheet: the map kind, the picture type, the JPEG quality and whether the page is
// revealed afterwards. It opens with the choices kept in the preferences and keeps them again whenever it
// closes; Next hands the choices back to the export entry as ExportOptions.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

class EnhanceSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The options list of Next, in its order.
struct ExportOptions {
    int32_t mapKind = 0; // 0 simple map, 1 effects map
    int32_t pictureType = 0; // 0 JPEG, 1 PNG
    int32_t quality = 75; // (quality index + 1) * 25
    bool reveal = true;
};

class WNDExport : public QDialog {
    Q_OBJECT
public:
    // A sheet for the document window, with the preferences applied (its Open). The floating windows
    // are `Service<FloatingWindows>`.
    explicit WNDExport(QWidget* documentWindow);
    ~WNDExport() override;

    // Selects the document's map kind, hides the floating windows and runs the sheet window-modal.
    // Returns Accepted after Next, Rejected after Cancel; the sheet has closed either way.
    int SHowMe(int32_t mapKind);

    // The choices Next handed over.
    ExportOptions options() const { return mOptions; }

    QPointer<QWidget> MyParent;

    // Runs the close step (keeping the choices, showing the floating windows again) once per showing.
    void done(int result) override;

private:
    void Event_Open();
    void Event_Close();
    void PBNext_Action();
    void popSaveAs_Change();
    void popImageType_Change();
    void popQuality_Change();
    void txtQuality_TextChange();
    void SldQuality_ValueChanged();
    // Sets a pop-up's selection as the user would: its change handler runs even when nothing changed.
    void select(QComboBox* popup, int index, void (WNDExport::*handler)());

    bool mFloatingHidden = false;
    bool mClosed = true;
    bool mNextPressed = false;
    ExportOptions mOptions;

    QGroupBox* GroupBox1;
    QPushButton* PBNext;
    QPushButton* PBCancel;
    QComboBox* popSaveAs;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QComboBox* popImageType;
    QLabel* LblQuality;
    EnhanceSlider* SldQuality;
    QLabel* StaticText5;
    QLabel* StaticText6;
    QComboBox* popQuality;
    QLineEdit* txtQuality;
    QLabel* txtError;
    QCheckBox* chkReveal;
    QLabel* Canvas1;
    QLabel* Canvas2;
};
