// The preview window's controls, edge locks, geometry memory, bar and menu handlers.
#include "inspector/WNDPreview.h"

#include "controls/ControlFont.h"
#include "controls/GradientButton.h"
#include "controls/GradientCanvas.h"
#include "core/LocalizedStrings.h"
#include "core/Settings.h"
#include "core/kCommonStrings.h"
#include "framework/MenuModel.h"
#include "framework/Services.h"
#include "framework/SingleWindows.h"
#include "framework/WindowPlacement.h"
#include "inspector/CCHTMLPreview.h"
#include "mapio/PagePreview.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>

namespace {

// The buttons' tags, which tell them apart whatever their captions read.
const QString kClosePreview = QStringLiteral("Close Preview");
const QString kReload = QStringLiteral("Reload");

// The preview shown through the document windows' preview command.
class PreviewWindowPage final : public PagePreview {
public:
    void ShowMe(const QFileInfo& page) override { WNDPreview::instance()->ShowMe(page); }
};

}

class WNDPreview::Content final : public QWidget {
public:
    explicit Content(WNDPreview* window)
        : QWidget(window)
        , mWindow(window)
    {
        setMinimumSize(kMinimumContentSize);
        setMaximumSize(kMaximumContentSize);
    }
    QSize sizeHint() const override { return kContentSize; }

protected:
    void resizeEvent(QResizeEvent* event) override { mWindow->layoutControls(event->size()); }

private:
    WNDPreview* mWindow;
};

WNDPreview* WNDPreview::instance()
{
    WNDPreview* window = existing();
    return window ? window : SingleWindows::hold(new WNDPreview());
}

WNDPreview* WNDPreview::existing()
{
    return SingleWindows::find<WNDPreview>();
}

void WNDPreview::installAsPagePreview()
{
    Service<PagePreview>::install(std::make_unique<PreviewWindowPage>());
}

WNDPreview::WNDPreview()
    : QMainWindow(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WNDPreview"));
    setWindowTitle(kCommonStrings::kPreview());
    // A document window with close and minimise boxes but no zoom box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMenuBar(Service<MenuModel>::get().createMenuBar(this));
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

WNDPreview::~WNDPreview() = default;

QWidget* WNDPreview::content() const
{
    return mContent;
}

void WNDPreview::CreateControls()
{
    mContent = new Content(this);
    setCentralWidget(mContent);
    mContent->resize(kContentSize);

    GradientCanvas1 = new GradientCanvas(mContent);
    GradientCanvas1->setObjectName(QStringLiteral("GradientCanvas1"));
    GradientCanvas1->TextSize = 12;
    connect(GradientCanvas1, &GradientCanvas::Opened, this, &WNDPreview::GradientCanvas1_Open);
    connect(GradientCanvas1, &GradientCanvas::ButtonAction, this, &WNDPreview::GradientCanvas1_ButtonAction);

    CCHTMLPreview1 = new CCHTMLPreview(mContent);
    CCHTMLPreview1->setObjectName(QStringLiteral("CCHTMLPreview1"));
    connect(CCHTMLPreview1, &CCHTMLPreview::StatusUpdate, this, &WNDPreview::CCHTMLPreview1_StatusUpdate);

    txtStatus = new QLabel(mContent);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setFont(ControlFont::make(QStringLiteral("System"), 10));
    txtStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtStatus->setTextFormat(Qt::PlainText);
    txtStatus->setWordWrap(false);

    layoutControls(kContentSize);
    // The bar opens now, so its buttons are there when the window is handed out.
    GradientCanvas1->ensurePolished();
    resize(sizeHint());
}

void WNDPreview::layoutControls(const QSize& size)
{
    // Each control keeps its distance to the edges it is locked to, as laid out in the 614 x 445 content:
    // the bar along the top, the viewer filling the middle, the status line along the bottom.
    const int w = size.width();
    const int h = size.height();
    GradientCanvas1->setGeometry(0, 0, w, 24);
    CCHTMLPreview1->setGeometry(0, 24, w, h - (kContentSize.height() - 407));
    txtStatus->setGeometry(10, h - (kContentSize.height() - 428), w - (kContentSize.width() - 573), 20);
}

void WNDPreview::setContentSize(const QSize& size)
{
    const QSize bounded = size.expandedTo(kMinimumContentSize).boundedTo(kMaximumContentSize);
    // The menu bar stands above the content area inside the window.
    const QSize chrome = sizeHint() - mContent->sizeHint();
    resize(bounded + chrome);
}

void WNDPreview::Event_Open()
{
    const int32_t top = Settings::Preview_Top.value();
    const int32_t left = Settings::Preview_Left.value();
    const int32_t width = Settings::Preview_Width.value();
    const int32_t height = Settings::Preview_Height.value();
    if (top > -1)
        move(pos().x(), top);
    if (left > -1)
        move(left, pos().y());
    setContentSize(QSize(width, height));
    WindowPlacement::keepInsideScreen(*this);
}

void WNDPreview::Event_Close()
{
    Settings::Preview_Top.set(pos().y());
    Settings::Preview_Left.set(pos().x());
    Settings::Preview_Width.set(mContent->width());
    Settings::Preview_Height.set(mContent->height());
}

void WNDPreview::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
    // The window is deleted later; the next preview makes a new one.
    SingleWindows::release(this);
}

void WNDPreview::GradientCanvas1_Open()
{
    auto closeButton = std::make_shared<GradientButton>(LocalizedStrings::lookup(
        QT_TRANSLATE_NOOP("Plotweave", "WNDPreview.kClosePreview"), QStringLiteral("Close Preview")));
    closeButton->Tag = kClosePreview;
    closeButton->IsAquaButton = true;
    GradientCanvas1->AddButton(closeButton);

    auto space = std::make_shared<GradientButton>(QStringLiteral(" "));
    space->IsFlexSpace = true;
    GradientCanvas1->AddButton(space);

    auto reloadButton = std::make_shared<GradientButton>(
        LocalizedStrings::lookup(QT_TRANSLATE_NOOP("Plotweave", "WNDPreview.kReload"), QStringLiteral("Reload")));
    reloadButton->Tag = kReload;
    reloadButton->IsAquaButton = true;
    GradientCanvas1->AddButton(reloadButton);
}

void WNDPreview::GradientCanvas1_ButtonAction(const std::shared_ptr<GradientButton>& button, int)
{
    const QString tag = button ? button->Tag.toString() : QString();
    if (tag == kClosePreview)
        close();
    else if (tag == kReload)
        ShowMe(myFile);
}

void WNDPreview::CCHTMLPreview1_StatusUpdate(const QString& text)
{
    txtStatus->setText(text);
}

void WNDPreview::ShowMe(const QFileInfo& file)
{
    if (file.filePath().isEmpty()) {
        close();
        return;
    }
    myFile = file;
    show();
    // Now that it has its frame, the whole of it goes inside the screen.
    WindowPlacement::keepInsideScreen(*this);
    raise();
    activateWindow();
    CCHTMLPreview1->HTMLPreview1()->LoadPage(file);
}

void WNDPreview::AddMenuHandlers()
{
    mMenuHandlers.AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    CCHTMLPreview1->AddEditHandlers(mMenuHandlers);
}

bool WNDPreview::_FileClose_Action()
{
    close();
    return false;
}

void WNDPreview::enableMenuItems()
{
    CCHTMLPreview::EnableEditItems();
}
