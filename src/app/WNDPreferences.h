// The preferences window: the shape colours and transparency on the canvas, the web-editor-compatible
// export folder, the return to the selection tool and the update check at launch. No OK or Cancel: each
// colour or slider change stores all six settings in memory, and every open map follows at once (the
// settings announce their changes); the check boxes are stored with the next such change or when the window
// closes. One window at a time, made by instance() and destroyed when it closes; Escape closes it as
// File > Close (Ctrl+W) does.
#pragma once

#include "docframe/SmoothWindow.h"
#include "framework/MenuWindow.h"

#include <QPointer>

class EnhancedCheckbox;
class QFrame;
class QLabel;
class QSlider;
class SelectColorBevel;

class WNDPreferences : public SmoothWindow, public MenuWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 358;
    static constexpr int kHeight = 286;

    // The open window, or a new one with the stored settings loaded. The caller shows it.
    static WNDPreferences* instance();
    // The open window, or nullptr.
    static WNDPreferences* current();

    ~WNDPreferences() override;

    // Stores the six settings; every open canvas follows the drawing ones that changed.
    void savePrefs();

    MenuHandlerTable& menuHandlers() override { return mHandlers; }

    QLabel* StaticText1 = nullptr;
    SelectColorBevel* CLRShape = nullptr;
    QLabel* StaticText3 = nullptr;
    SelectColorBevel* CLRSelectedShape = nullptr;
    QLabel* StaticText2 = nullptr;
    QSlider* SLDTransparency = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QFrame* Separator2 = nullptr;
    EnhancedCheckbox* chkRapidweaver = nullptr;
    QFrame* Separator1 = nullptr;
    EnhancedCheckbox* CHKSwitch = nullptr;
    EnhancedCheckbox* chkCheckUpdate = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WNDPreferences();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    void CLRShape_ColorChanged();
    void SLDTransparency_ValueChanged();
    void CLRSelectedShape_ColorChanged();
    bool _FileClose_Action();
    void placeOnFrontScreen();

    MenuHandlerTable mHandlers;
};
