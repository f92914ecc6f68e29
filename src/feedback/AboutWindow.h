// The About window: the application's icon, name, version and copyright line, and optionally a credits
// field whose text may carry a small markup (b, /b, i, /i, font size="n", /font). One instance at a time;
// closing it destroys it. It takes part in the menu commands, so File > Close (Ctrl+W) closes it, and so
// does Escape.
#pragma once

#include "framework/MenuWindow.h"

#include <QPointer>
#include <QWidget>

class cAppIcon;
class QLabel;
class QTextEdit;

class AboutWindow : public QWidget, public MenuWindow {
    Q_OBJECT
public:
    // The existing window, or a new one (shown at once).
    static AboutWindow* instance();

    // Lays the window out with or without credits and brings it to the front. Help > About passes false.
    void Show(bool useCredits);
    // Puts the text into the credits field; with markup, removes the tags and applies their styles.
    void SetCreditsFieldText(const QString& text, bool markup);
    // File > Close while the window is in front: closes it; answers false like every menu handler here.
    bool FileClose_Action();

    MenuHandlerTable& menuHandlers() override { return mMenuHandlers; }

    // The copyright line shown when the application gives no package information.
    static QString fixedCopyright();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AboutWindow();
    void SetupWindow();

    bool UseCredits = false;

    cAppIcon* AppIconCanvas;
    QLabel* StatAppName;
    QLabel* StatAppVersion;
    QLabel* StatAppCopyright;
    QTextEdit* EditAppCredits;

    MenuHandlerTable mMenuHandlers;
};
