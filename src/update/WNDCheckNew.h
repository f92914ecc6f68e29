// The new-version window: names the application, the new and the running version, shows the release notes
// as plain text and offers Install Update (the download window takes over), Remind Me Later (nothing is
// stored) and Skip This Version (SkipVersion-<version> is set). At most one is open; the accessor makes it.
#pragma once

#include "framework/MenuWindow.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class cAppIcon;

class WNDCheckNew : public QWidget, public MenuWindow {
    Q_OBJECT
public:
    // The open window, else a new one, built and shown.
    static WNDCheckNew* instance();
    // The open window or nullptr.
    static WNDCheckNew* existing();

    // Fills the window for one found version. The information line is made again from its text each time,
    // so it always names the version the buttons act on.
    void NewVersion(const QString& newVersion, const QString& releaseNotes, const QString& productPageUrl,
        const QString& downloadUrl, const QString& downloadSha256 = QString());

    QString pDownloadURL;
    QString pNewVersion;
    QString pDownloadSHA256;

    // Its one menu command: File > Close ("FileClose").
    MenuHandlerTable& menuHandlers() override { return mMenuHandlers; }

    static constexpr int kWidth = 563;
    static constexpr int kHeight = 350;

public Q_SLOTS:
    void TxtINfo_Open();
    void StaticText1_Open();
    void PBGetUpdate_Action();
    void PBRemindMeLater_Action();
    void PBSkipThisVersion_Action();
    void Event_Open();
    // The menu handler of File > Close (item "FileClose") while this window is in front.
    bool _FileCloseWindow_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WNDCheckNew();
    void CreateControls();
    void AddMenuHandlers();
    void Layout();
    // The information line with the running version in place, the new version still to fill.
    QString informationLine() const;

    QLabel* TxtINfo;
    QLabel* s1;
    QPushButton* PBGetUpdate;
    QPushButton* PBRemindMeLater;
    cAppIcon* Canvas1;
    QLabel* StaticText1;
    QPushButton* PBSkipThisVersion;
    QPlainTextEdit* EditField1;

    MenuHandlerTable mMenuHandlers;
};
