// The inspector's control handlers. They differ only in when they write back: the text fields 400 ms after the
// last change of their text in any of them (one shared timer), everything else at once; the tab strip writes
// nothing and may ask to turn a simple map into an effects map first.
#include "inspector/WNDInspector.h"

#include "canvas/DrawingCanvas.h"
#include "controls/EnhancedRadioButton.h"
#include "controls/GradientCanvas.h"
#include "controls/tabs/TabData.h"
#include "controls/tabs/Tabs.h"
#include "core/FileCommands.h"
#include "core/Localization.h"
#include "docwindow/WNDDrawWindow.h"
#include "framework/Seams.h"
#include "mapio/RelativePath.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <algorithm>

// ---- the edit timer

void WNDInspector::restartEditTimer()
{
    TMRUpdate->start(kEditDelayMs);
}

void WNDInspector::flushPendingEdit()
{
    if (!TMRUpdate->isActive())
        return;
    TMRUpdate->stop();
    UpdateOwner();
}

void WNDInspector::txtLink_TextEdited()
{
    if (!mSettingLinkText)
        restartEditTimer();
}
void WNDInspector::txtAlttext_TextEdited()
{
    restartEditTimer();
}
void WNDInspector::txtShapeName_TextEdited()
{
    restartEditTimer();
}
void WNDInspector::txtDefaultLink_TextEdited()
{
    restartEditTimer();
}
void WNDInspector::TxtMapName_TextEdited()
{
    restartEditTimer();
}
void WNDInspector::TMRUpdate_Action()
{
    UpdateOwner();
}

// ---- controls that write back at once

void WNDInspector::chkTargetNew_Action()
{
    UpdateOwner();
}
void WNDInspector::RBHIghlightRegion_Action()
{
    UpdateOwner();
}
void WNDInspector::RBUseImages_Action()
{
    UpdateOwner();
}
void WNDInspector::CLRHighlightNormal_ColorChanged()
{
    UpdateOwner();
}
void WNDInspector::CLRHighlightOver_ColorChanged()
{
    UpdateOwner();
}
void WNDInspector::CLRHighlightDown_ColorChanged()
{
    UpdateOwner();
}
void WNDInspector::SLDTransNormal_ValueChanged()
{
    UpdateOwner();
}
void WNDInspector::SLDTransOver_ValueChanged()
{
    UpdateOwner();
}
void WNDInspector::SLDTransDown_ValueChanged()
{
    UpdateOwner();
}
void WNDInspector::PicNormal_PictureRemoved()
{
    UpdateOwner();
}
void WNDInspector::PicOver_PictureRemoved()
{
    UpdateOwner();
}
void WNDInspector::PicDown_PictureRemoved()
{
    UpdateOwner();
}

// A state's highlight box means the shape uses highlights, a picture in a well that it uses pictures; the radio
// button is set quietly so the one write-back already carries the mode.
void WNDInspector::chkNormal_Action()
{
    RBHIghlightRegion->SetValueNoAction(true);
    UpdateOwner();
}

void WNDInspector::chkMouseOver_Action()
{
    RBHIghlightRegion->SetValueNoAction(true);
    UpdateOwner();
}

void WNDInspector::chkMouseDown_Action()
{
    RBHIghlightRegion->SetValueNoAction(true);
    UpdateOwner();
}

void WNDInspector::PicNormal_NeedsUpdate()
{
    RBUseImages->SetValueNoAction(true);
    UpdateOwner();
}

void WNDInspector::PicOver_NeedsUpdate()
{
    RBUseImages->SetValueNoAction(true);
    UpdateOwner();
}

void WNDInspector::PicDown_NeedsUpdate()
{
    RBUseImages->SetValueNoAction(true);
    UpdateOwner();
}

// ---- tabs

void WNDInspector::Tabs1_TabAction(const std::shared_ptr<TabData>& tab)
{
    if (!tab)
        return;
    if (tab->GetTabOption(QStringLiteral("index")).toInt() == 1) {
        // Without a live bound document there is no map to ask about; the page shows.
        WNDDrawWindow* owner = OwnerWindow();
        if (owner && owner->canvas()->imageMapType() == 0) {
            MessageRequest question;
            question.message = Localization::kInspectorEffectsWarning() + QStringLiteral("\n\n")
                + Localization::kInspectorEffectWarningDesc();
            question.icon = MessageRequest::Question;
            question.cancelVisible = true;
            question.parent = owner;
            if (Seams::dialogs().showMessage(question) != MessageAnswer::Action) {
                // The strip marked the tab before asking and finishes its selection after this handler; once it
                // has, the tab of the page still shown is selected again, quietly.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (mShownTab >= 0 && mShownTab < Tabs1->TabCount())
                            Tabs1->SelectTab(Tabs1->GetTab(mShownTab), false, true);
                    },
                    Qt::QueuedConnection);
                return;
            }
            // The question may have let the document close.
            if (WNDDrawWindow* still = OwnerWindow())
                still->toolStrip()->Pressbutton(WNDDrawWindow::kEffectsMapButton);
        }
    }
    showTabPage(tab);
}

void WNDInspector::showTabPage(const std::shared_ptr<TabData>& tab)
{
    const int32_t page = tab->GetTabOption(QStringLiteral("Index")).toInt();
    if (page >= 0 && page < PagePanel1->count())
        PagePanel1->setCurrentIndex(page);
    mShownTab = Tabs1->GetTabIndex(tab);
    const int32_t stored = tab->GetTabOption(QStringLiteral("Size")).toInt();
    if (stored < 64)
        return;
    // The tab's height, grown when its page's controls reach lower, so nothing on the page is cut off.
    const int32_t size = std::max(stored, pageContentHeight(PagePanel1->currentWidget()));
    // The user cannot resize the window; only the tabs change its height, keeping its top edge.
    setMinimumHeight(64);
    setMaximumHeight(32000);
    SmoothResize(0, size - height(), 1);
    setFixedHeight(size);
}

int32_t WNDInspector::pageContentHeight(const QWidget* page) const
{
    int32_t bottom = 0;
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, int32_t(control->mapTo(this, QPoint(0, control->height())).y()));
    return bottom + kPageMargin;
}

// ---- the choosers

void WNDInspector::btnSelectlink_Action()
{
    FileRequest request;
    request.parent = this;
    const QString chosen = Seams::dialogs().chooseOpenFile(request);
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    QString link;
    const QFileInfo site = folderFromReference(mMySiteFolder);
    if (!mMySiteFolder.isEmpty() && FileCommands::FileIsOK(site))
        link = RelativePath::CreateRelativePath(site, file);
    // No way from the site folder to the file: the link names the file itself.
    if (link.isEmpty())
        link = fileUrl(file);
    {
        const QScopedValueRollback<bool> programText(mSettingLinkText, true);
        txtLink->setPlainText(link);
    }
    UpdateOwner();
}

void WNDInspector::btnSelectWebSite_Action()
{
    FileRequest request;
    request.parent = this;
    const QString chosen = Seams::dialogs().chooseFolder(request);
    if (chosen.isEmpty())
        return;
    SetMySiteFolder(QFileInfo(chosen));
    UpdateOwner();
}

void WNDInspector::txtWebSiteDirectory_TextChange()
{
    // Deleting the shown URL down to a few letters clears the record once; typed text never records a folder.
    if (txtWebSiteDirectory->text().toUtf8().size() < 5 && !mMySiteFolder.isEmpty()) {
        SetMySiteFolder(QFileInfo());
        UpdateOwner();
    }
}
