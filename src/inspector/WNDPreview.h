// The preview window: the page the document window wrote for it, shown in an HTML viewer under a bar with
// "Close Preview" and "Reload", the hovered link's address in the status line. One window at a time,
// reached through instance(); closing stores its place and size in the preferences and destroys it.
// It only ever loads the file it was given; Reload loads that file again.
#pragma once

#include "framework/MenuHandlerTable.h"
#include "framework/MenuWindow.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <memory>

class CCHTMLPreview;
class GradientButton;
class GradientCanvas;
class QLabel;

class WNDPreview : public QMainWindow, public MenuWindow {
    Q_OBJECT
public:
    // The open window, else a new one: controls built, bar filled, geometry restored, not yet shown.
    static WNDPreview* instance();
    // The open window, nullptr when there is none.
    static WNDPreview* existing();
    // Makes this window the one the document windows' previews are shown in (Service<PagePreview>).
    static void installAsPagePreview();

    ~WNDPreview() override;

    // The content area of a new window, and its bounds.
    static constexpr QSize kContentSize { 614, 445 };
    static constexpr QSize kMinimumContentSize { 64, 64 };
    static constexpr QSize kMaximumContentSize { 32000, 32000 };

    GradientCanvas* GradientCanvas1 = nullptr;
    CCHTMLPreview* CCHTMLPreview1 = nullptr;
    QLabel* txtStatus = nullptr;

    // The widget the controls sit on; its size is the window's content size.
    QWidget* content() const;
    // Gives the content area this size (bounded as the window bounds it).
    void setContentSize(const QSize& size);

    // Shows the page: no file closes the window; else the file is kept for Reload, the window comes to the
    // front and the viewer loads it.
    void ShowMe(const QFileInfo& file);
    QFileInfo file() const { return myFile; }

    void GradientCanvas1_Open();
    void GradientCanvas1_ButtonAction(const std::shared_ptr<GradientButton>& button, int index);
    void CCHTMLPreview1_StatusUpdate(const QString& text);
    // File > Close: closes the window and, like every File > Close handler, answers false.
    bool _FileClose_Action();

    MenuHandlerTable& menuHandlers() override { return mMenuHandlers; }
    void enableMenuItems() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Content;

    WNDPreview();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Open();
    void Event_Close();
    void layoutControls(const QSize& size);

    Content* mContent = nullptr;
    QFileInfo myFile;
    MenuHandlerTable mMenuHandlers;
};
